#!/usr/bin/perl
# Prints the cells of columns C and D below the heading of each sheet of a .xls as
# "sheet|row|type|formatted value", read with Spreadsheet::ParseExcel.
use strict;
use warnings;
use Spreadsheet::ParseExcel;
binmode STDOUT, ':encoding(UTF-8)';
my $book = Spreadsheet::ParseExcel->new->parse($ARGV[0]) or die "cannot read\n";
for my $sheet ($book->worksheets) {
    my (undef, $last) = $sheet->row_range;
    for my $row (1 .. $last) {
        for my $col (2, 3) {
            my $cell = $sheet->get_cell($row, $col) or next;
            printf "%s|%d|%s|%s\n", $sheet->get_name, $row + 1, $cell->type, $cell->value;
        }
    }
}
