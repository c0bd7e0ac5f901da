#!/usr/bin/perl
# Prints the heading cells of each sheet of a .xls as "sheet|col|bold|fill RGB|border styles",
# read with Spreadsheet::ParseExcel.
use strict;
use warnings;
use Spreadsheet::ParseExcel;
binmode STDOUT, ':encoding(UTF-8)';
my $book = Spreadsheet::ParseExcel->new->parse($ARGV[0]) or die "cannot read\n";
for my $sheet ($book->worksheets) {
    my (undef, $last) = $sheet->col_range;
    for my $col (0 .. $last) {
        my $cell = $sheet->get_cell(0, $col) or next;
        my $f = $cell->get_format;
        my $fill = $f->{Fill}[0] ? Spreadsheet::ParseExcel->ColorIdxToRGB($f->{Fill}[1]) : '';
        printf "%s|%d|%d|%s|%s\n", $sheet->get_name, $col, $f->{Font}{Bold} ? 1 : 0, $fill,
            join(',', @{ $f->{BdrStyle} });
    }
}
