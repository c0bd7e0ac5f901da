/*
 * Lets the user arrange one label on screen, with the edited rows in edit_ as the source of what
 * is drawn. A drag, key press or undo changes edit_; rebuild() then makes label_ afresh from the
 * template and those rows, renders it and places a box for each field that has one. boxOf() reads
 * label_, so it answers for the last rebuild. Rows count from the label's margins and boxes from
 * the paper's corner, both in twips; pixels come in only for drawing. Edits are handed to the
 * database and the ini file in save() alone.
 */
#include "labels_ui/layout_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "data/label_record.h"
#include "data/numbers.h"
#include "labels/fill_label.h"
#include "labels/label_barcode.h"
#include "labels/label_fields.h"
#include "labels/label_templates.h"
#include "labels_ui/layout_canvas.h"
#include "report/report_data.h"
#include "report/report_renderer.h"
#include "ui/prompts.h"

namespace bexil::labels {
namespace {

const QString kTitle = QStringLiteral("拖放排版");
const int kZooms[] = {100, 200, 300, 400};
// How near (pixels) an edge must come to another box's edge to snap to it.
constexpr double kSnapPixels = 6;

// A twip is 1/1440 inch, so 567 twips read "10.0".
QString millimetres(double twips) { return QString::number(twips / kTwipsPerMm, 'f', 1); }

// What the label shows when the list is empty: every field named by its name, a price.
data::LabelRecord sampleRecord()
{
    data::LabelRecord r;
    for (int n = 1; n <= data::kLabelFieldCount; ++n) {
        const data::RecordField& f = data::labelField(n);
        r.setText(f, f.kind == data::FieldKind::Price ? QStringLiteral("99.00") : f.name.toString());
    }
    // Comes after the loop so that it replaces the name the loop may have put in this field.
    r.setText(data::kItemNumberField, QStringLiteral("A1001"));
    return r;
}

// True also for a record with no fields at all, since all_of holds for an empty list; the
// constructor then shows the sample.
bool isEmpty(const data::LabelRecord& record)
{
    return std::all_of(record.fields.cbegin(), record.fields.cend(), [](const QString& t) { return t.isEmpty(); });
}

// The rows the panel would show for the fields that have none.
QList<LayoutRow> shownRows(LabelRun& run, const LabelRequest& request)
{
    QList<LayoutRow> rows;
    QStringList fields = fieldNames();
    fields << kBarcodeField;
    for (const QString& field : fields) {
        const PanelValues v = LoadFieldSetting(run.db, request.formatName, field, run.templates, request.listIndex);
        // A setting without a value becomes an invalid QVariant, which stays distinct from an
        // empty text.
        auto text = [](const std::optional<QString>& t) { return t ? QVariant(*t) : QVariant(); };
        rows << LayoutRow{field, text(v.left), text(v.top), text(v.size), text(v.width)};
    }
    return rows;
}

}  // namespace

// edit_ reads request_ because the parameter has been moved from by then. This rests on the order
// of declaration in the class: run_ and request_ must stay before edit_. A dpi of zero or less
// counts as 300.
LayoutView::LayoutView(LabelRun run, LabelRequest request, QSize page, int dpi, QWidget* parent)
    : QDialog(parent),
      run_(run),
      request_(std::move(request)),
      page_(page),
      dpi_(dpi > 0 ? dpi : 300),
      edit_(readLayoutRows(run.db, request_.formatName), shownRows(run_, request_))
{
    setObjectName("LayoutView");
    setWindowTitle(kTitle + " - " + request_.formatName);
    if (isEmpty(request_.record))
        request_.record = sampleRecord();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("LayoutArea");
    canvas_ = new LayoutCanvas(*this, scroll);
    scroll->setWidget(canvas_);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);

    zoom_ = new QComboBox(this);
    zoom_->setObjectName("LayoutZoom");
    zoom_->setAccessibleName(QStringLiteral("缩放"));
    for (int z : kZooms)
        zoom_->addItem(QString("%1%").arg(z), z);
    // Index 1 is 200%. The signal is connected only afterwards: filling the list or choosing an
    // entry would otherwise call rebuild() before status_ exists.
    zoom_->setCurrentIndex(1);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Otherwise Enter pressed elsewhere in the dialog could trigger one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* undo = button("LayoutUndo", QStringLiteral("撤销"));
    QPushButton* redo = button("LayoutRedo", QStringLiteral("重做"));
    QPushButton* save = button("LayoutSave", QStringLiteral("保存"));
    QPushButton* close = button("LayoutClose", QStringLiteral("关闭"));
    connect(undo, &QPushButton::clicked, this, [this] { undoOrRedo(true); });
    connect(redo, &QPushButton::clicked, this, [this] { undoOrRedo(false); });
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    // close() sends a close event, so unsaved changes are asked about in closeEvent().
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* undoKeys = new QShortcut(QKeySequence::Undo, this);
    connect(undoKeys, &QShortcut::activated, this, [this] { undoOrRedo(true); });
    // Ctrl+Y wherever the desktop's redo keys are others.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    auto* redoShortcut = new QShortcut(this);
    redoShortcut->setKeys(redoKeys);
    connect(redoShortcut, &QShortcut::activated, this, [this] { undoOrRedo(false); });

    status_ = new QLabel(this);
    status_->setObjectName("LayoutStatus");
    status_->setAccessibleName(QStringLiteral("位置"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("缩放:"), this));
    tools->addWidget(zoom_);
    tools->addStretch();
    for (QPushButton* b : {undo, redo, save, close})
        tools->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(scroll, 1);
    layout->addWidget(status_);
    resize(720, 520);
    // Stays last: it uses zoom_, canvas_ and status_.
    rebuild();
}

// The canvas and the boxes are child widgets, deleted by the base class after this class's members
// are gone, so their destructors must not use view_.
LayoutView::~LayoutView() = default;

// Takes a screen inch as 96 pixels: at 200%, 2 * 96 / 1440 = 0.133 pixels per twip.
double LayoutView::pixelsPerTwip() const { return zoom_->currentData().toInt() / 100.0 * 96 / 1440; }

// At 300 dpi, 1440 / 300 = 4.8 gives 5 twips. The lower limit of 1 keeps a step from becoming zero
// on a very fine printer.
int LayoutView::dotTwips() const { return std::max(1, int(std::lround(1440.0 / dpi_))); }

// A control's position is relative to the margins, which are added here: left 200 with a left
// margin of 100 gives 300. A missing or hidden control gives an empty rectangle, which the callers
// take as "no box".
QRect LayoutView::boxOf(const QString& field) const
{
    const report::Control* c =
        label_.control(field == kBarcodeField ? kBarcodeControl : controlName(fieldNumber(field)));
    if (!c || !c->visible)
        return {};
    return QRect(label_.leftMargin + c->left, label_.topMargin + c->top, c->width, c->height);
}

// The label as it prints with the rows being edited: the template, the rows, the record,
// the widths of the rows instead of those of section "格式".
void LayoutView::rebuild()
{
    const int templateIndex = formats::templateIndexFor(request_.listIndex);
    // Starts from the template each time, so that rows applied earlier leave nothing behind.
    label_ = designedTemplate(templateIndex);
    applyLayoutRows(edit_.rows(), run_.iniPath, label_);
    label_.width = page_.width() - label_.leftMargin;
    label_.dotsPerInch = dpi_;
    FormatKeys keys = readFormatKeys(run_.iniPath);
    for (const LayoutRow& r : edit_.rows())
        if (fieldNumber(r.field) > 0)
            keys.values.insert(r.field, data::leadingNumber(r.width.toString()));
    FillLabel(label_, templateIndex, request_.record.fields, keys);

    // The scale also sets the rendering resolution: at 200% it is 0.1333 * 1440 = 192 dots per
    // inch. The paper's pixel size is cut to whole numbers, so 2268 twips become 302.
    const double s = pixelsPerTwip();
    const QImage image =
        report::renderPageImage(label_, report::ReportData::singleRow(), page_, 0, int(std::lround(s * 1440)));
    canvas_->show(image, QSize(int(page_.width() * s), int(page_.height() * s)), QRect());
    QStringList fields = fieldNames();
    fields << kBarcodeField;
    for (const QString& field : fields) {
        const QRect box = boxOf(field);
        // operator[] adds a null pointer for a field met for the first time. Its box is then kept
        // and only moved or hidden, since it may be the very widget whose event led here.
        FieldBoxWidget*& w = boxes_[field];
        if (!w)
            w = new FieldBoxWidget(*this, field, canvas_);
        w->setVisible(!box.isEmpty());
        if (!box.isEmpty())
            w->place(box, field == selected_);
    }
    showStatus();
}

// In twips, 20 to the point: a 12 point font gives 240. A field without a control gives 1, and the
// barcode may shrink to one printer dot.
int LayoutView::minimumWidth(const QString& field) const
{
    if (field == kBarcodeField)
        return dotTwips();
    const report::Control* c = label_.control(controlName(fieldNumber(field)));
    // One character of the field's font.
    return c ? std::max(1, int(std::lround(label_.fontOf(*c).pointSize * 20))) : 1;
}

void LayoutView::selectField(const QString& field)
{
    if (field == selected_ || boxOf(field).isEmpty())
        return;
    // Set before the focus moves, so that a call back here during the focus change returns at
    // once.
    selected_ = field;
    for (FieldBoxWidget* w : boxes_)
        if (w->isVisible())
            w->place(boxOf(w->field()), w->field() == selected_);
    if (FieldBoxWidget* w = boxes_.value(field); w && !w->hasFocus())
        w->setFocus(Qt::OtherFocusReason);
    showStatus();
    emit fieldSelected(field);
}

void LayoutView::moveBox(const QString& field, QRect wanted, bool snap)
{
    QList<QRect> others;
    for (const QString& f : boxes_.keys())
        if (f != field && !boxOf(f).isEmpty())
            others << boxOf(f);
    // The snapping distance is fixed on screen, so it shrinks on paper as the zoom grows: 90 twips
    // at 100%, 45 at 200%.
    const QRect placed = placedBox(wanted, page_, others, snap, int(kSnapPixels / pixelsPerTwip()));
    // Takes off the margins that boxOf() added. The height is not stored; it follows from the
    // label at the next rebuild.
    edit_.set(field, placed.left() - label_.leftMargin, placed.top() - label_.topMargin, placed.width());
    rebuild();
    emit fieldChanged(field);
}

void LayoutView::resizeBox(const QString& field, int width)
{
    const QRect box = boxOf(field);
    const int least = minimumWidth(field);
    QString refusal;
    if (width < least) {
        refusal = QString("宽度不能小于%1毫米").arg(millimetres(least));
        width = least;
    }
    // The paper's right edge is applied after the minimum and so has the last word: on paper 2268
    // wide, a box starting at 2000 gets at most 268.
    width = std::min(width, page_.width() - box.left());
    edit_.set(field, box.left() - label_.leftMargin, box.top() - label_.topMargin, width);
    rebuild();
    // rebuild() has just written the status without the refusal, so it is written again with it.
    showStatus(refusal);
    emit fieldChanged(field);
}

void LayoutView::undoOrRedo(bool undo)
{
    // A false result means there was no step to take; the picture stays and no signal goes out.
    if (undo ? edit_.undo() : edit_.redo()) {
        rebuild();
        if (!selected_.isEmpty())
            emit fieldChanged(selected_);
    }
}

void LayoutView::showPointer(QPointF twips)
{
    pointer_ = twips;
    showStatus();
}

void LayoutView::showStatus(const QString& extra)
{
    QString text = QString("光标 %1, %2毫米").arg(millimetres(pointer_.x()), millimetres(pointer_.y()));
    // Before a selection, or when the selected field has no box, this part is left out. The five
    // values go into one arg() call, so a "%" sign in the field's name is not taken for a place
    // marker.
    if (const QRect box = boxOf(selected_); !box.isEmpty())
        text += QString("    %1: 左%2 上%3 宽%4 高%5毫米")
                    .arg(selected_, millimetres(box.left()), millimetres(box.top()), millimetres(box.width()),
                         millimetres(box.height()));
    if (edit_.modified())
        text += QStringLiteral("    (未保存)");
    // A barcode box too small for the symbol says what it needs.
    if (const QString barcode = barcodeRefusal(label_); !barcode.isEmpty())
        text += "    " + barcode;
    if (!extra.isEmpty())
        text += "    " + extra;
    status_->setText(text);
    status_->setAccessibleDescription(text);
}

// True only when the rows were stored. Each refusal has already been shown as a notice, so callers
// need not report it again.
bool LayoutView::save()
{
    if (!QFileInfo(run_.iniPath).isWritable()) {
        ui::prompts().showNotice(QString(), "设置文件" + run_.iniPath + "不能写入，排版没有保存", true, 3000);
        return false;
    }
    if (const std::optional<QString> refusal = edit_.save(run_.db, run_.iniPath, request_.formatName)) {
        ui::prompts().showNotice(QString(), *refusal, true, 3000);
        return false;
    }
    showStatus();
    return true;
}

void LayoutView::closeEvent(QCloseEvent* event)
{
    // The order of the conditions matters: the question comes only with unsaved changes, and
    // save() runs only after a yes. A no closes and drops the changes; a failed save keeps the
    // view open with them.
    if (edit_.modified()
        && ui::prompts().askYesNo(QStringLiteral("排版已修改，是否保存？"), ui::MessageIcon::Exclamation, kTitle)
        && !save()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

LayoutView* openLayoutView(LabelRun run, LabelRequest request, QSize page, int dpi, QWidget* parent)
{
    auto* view = new LayoutView(run, std::move(request), page, dpi, parent);
    // The view deletes itself on closing, so the returned pointer must not be used after that.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
    return view;
}

}  // namespace bexil::labels
