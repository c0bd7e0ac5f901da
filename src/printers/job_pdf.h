// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
B// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
A// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
L// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
S// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
"// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
"// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
#// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
"// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
"// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
x// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
{// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
{// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
J// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
E// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
}// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
T// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
'// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
x// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
J// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
{// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
'// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
z// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
k// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
'// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
`// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
`// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
x// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
J// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
L// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
&// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
~// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
J// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
E// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
*// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
E// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
T// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
`// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
`// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
X// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
O// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
,// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
1// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
5// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
0// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
T// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
.// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
B// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
A// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
S// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
&// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
M// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
v// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
(// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
)// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
S// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
z// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
D// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
F// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
<// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
J// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
P// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
E// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
>// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
O// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
=// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
0// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
O// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
=// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
0// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
B// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
A// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
k// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
C// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
u// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
=// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
0// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
C// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
=// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
1// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
w// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
Q// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
B// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
A// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
y// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
_// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
h// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
X// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
O// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
j// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
o// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
f// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
d// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
g// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
}// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
;// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
}// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
/// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
m// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
a// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
c// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
 // The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
b// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
x// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
l// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
:// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
p// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
i// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
n// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
t// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
e// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
r// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
s// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.

// The PDF of a print job (and of the tags exported to PDF), made by the program itself.
// Qt's PDF writer embeds and maps the fonts again for every document, several
// milliseconds a label; here text is drawn in font subsets kept per run (see
// DocumentFonts), and a job costs little more than its drawing.
