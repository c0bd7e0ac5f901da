#!/usr/bin/python3
"""Writes an item workbook for 导入打印数据 as Excel writes one: every text a shared
string, and none repeated (item numbers, names, codes, prices all differ from row to
row), quantities 1 to 5,000. Usage: make_varied_workbook.py PATH ROWS"""
import sys
import zipfile

HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
PKG = 'http://schemas.openxmlformats.org/package/2006/relationships'
HEADING = '货号 品名 类 种 品 产地 规格 单位 材质 零售价 降价原因 打印数量'.split()
COLUMNS = 'ABCDEFGHIJKL'


def texts(r):
    """The eleven texts of data row r."""
    return [f'V{r:07d}', f'羊毛衫{r}', f'{r % 97:02d}{r}', f'{r % 89:02d}-{r}', f'{r % 83:03d}.{r}',
            f'上海{r}', f'XL-{r}', f'件{r}', f'羊毛{r}', f'{r % 1000}.{r % 100:02d}{r}', f'换季{r}']


def main(path, rows):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as z:
        z.writestr('[Content_Types].xml', HEAD +
                   '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                   '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                   '<Default Extension="xml" ContentType="application/xml"/></Types>')
        z.writestr('_rels/.rels', HEAD + f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
                   f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        z.writestr('xl/workbook.xml', HEAD + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><bookViews>'
                   '<workbookView activeTab="0"/></bookViews><sheets>'
                   '<sheet name="商品" sheetId="1" r:id="rId1"/></sheets></workbook>')
        z.writestr('xl/_rels/workbook.xml.rels', HEAD + f'<Relationships xmlns="{PKG}">'
                   f'<Relationship Id="rId1" Type="{REL}/worksheet" Target="worksheets/sheet1.xml"/>'
                   f'<Relationship Id="rId2" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
                   '</Relationships>')
        with z.open('xl/sharedStrings.xml', 'w', force_zip64=True) as out:
            out.write((HEAD + f'<sst xmlns="{MAIN}">').encode())
            out.write(''.join(f'<si><t>{t}</t></si>' for t in HEADING).encode())
            for r in range(2, rows + 1):
                out.write(''.join(f'<si><t>{t}</t></si>' for t in texts(r)).encode())
            out.write(b'</sst>')
        with z.open('xl/worksheets/sheet1.xml', 'w', force_zip64=True) as out:
            out.write((HEAD + f'<worksheet xmlns="{MAIN}"><dimension ref="A1:L{rows}"/><sheetData>').encode())
            out.write(('<row r="1">' + ''.join(f'<c r="{c}1" t="s"><v>{i}</v></c>' for i, c in enumerate(COLUMNS))
                       + '</row>').encode())
            for r in range(2, rows + 1):
                first = 12 + (r - 2) * 11
                cells = ''.join(f'<c r="{COLUMNS[i]}{r}" t="s"><v>{first + i}</v></c>' for i in range(11))
                out.write(f'<row r="{r}">{cells}<c r="L{r}"><v>{(r * 7919) % 5000 + 1}</v></c></row>'.encode())
            out.write(b'</sheetData></worksheet>')


if __name__ == '__main__':
    main(sys.argv[1], int(sys.argv[2]))
