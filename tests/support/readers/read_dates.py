#!/usr/bin/python3
# Prints the cells of columns C and D (打印日期, 打印时间) below the heading of each sheet
# as "sheet|row|kind|value|number format", read with xlrd (.xls) or openpyxl (.xlsx).
# kind is "date" for a cell the reader takes as a date or a time, whose value is then
# shown as yyyy-mm-dd (a date) or hh:mm:ss (a time of day); else the reader's type.
import datetime
import sys


def shown(value):
    if isinstance(value, datetime.datetime) and value.time() == datetime.time():
        return value.date().isoformat()
    return value.isoformat()


path = sys.argv[1]
if path.endswith(".xlsx"):
    import openpyxl
    for ws in openpyxl.load_workbook(path).worksheets:
        for r, row in enumerate(ws.iter_rows(min_row=2, min_col=3, max_col=4), start=2):
            for c in row:
                kind, value = ("date", shown(c.value)) if c.is_date else (type(c.value).__name__, c.value)
                print(f"{ws.title}|{r}|{kind}|{value}|{c.number_format}")
else:
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    for ws in book.sheets():
        for r in range(1, ws.nrows):
            for col in (2, 3):
                c = ws.cell(r, col)
                fmt = "" if c.xf_index is None else book.format_map[book.xf_list[c.xf_index].format_key].format_str
                if c.ctype == xlrd.XL_CELL_DATE:
                    t = xlrd.xldate_as_tuple(c.value, book.datemode)
                    kind = "date"
                    value = datetime.time(*t[3:]) if t[0] == 0 else datetime.datetime(*t)
                    value = shown(value)
                else:
                    kind, value = xlrd.sheet.ctype_text[c.ctype], c.value
                print(f"{ws.name}|{r + 1}|{kind}|{value}|{fmt}")
