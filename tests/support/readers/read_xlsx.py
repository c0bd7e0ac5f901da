#!/usr/bin/python3
# Prints a written .xlsx as JSON, read with openpyxl: sheet names in tab order, and per
# sheet the cell values (dates and times in ISO form) and the heading row's bold, fill colour and border style.
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": book.sheetnames, "data": {}}
for ws in book.worksheets:
    rows = [[c.value for c in row] for row in ws.iter_rows()]
    heads = [{"bold": bool(c.font.bold), "fill": str(c.fill.fgColor.rgb), "pattern": c.fill.fill_type,
              "border": [c.border.left.style, c.border.right.style, c.border.top.style, c.border.bottom.style]}
             for c in ws[1]]
    widths = {k: d.width for k, d in ws.column_dimensions.items()}
    out["data"][ws.title] = {"rows": rows, "heads": heads, "widths": widths}
print(json.dumps(out, ensure_ascii=False, default=lambda v: v.isoformat()))
