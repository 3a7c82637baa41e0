#include "tform3.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

#include "custom_section_input.h"
#include "desktop_palette.h"
#include "error_report.h"
#include "fixed_height_delegate.h"
#include "fonts.h"
#include "keep_on_screen.h"
#include "property_list_model.h"
#include "property_row.h"
#include "qt_text.h"
#include "rolled_steel_properties.h"
#include "section_copy_heading.h"
#include "section_diagram.h"
#include "section_dialog_rules.h"

TForm3* Form3 = nullptr;

// The diagrams live in this static library; nothing else refers to them, so they are pulled in
// by name.
static void initDiagramResources() {
    Q_INIT_RESOURCE(diagrams);
}

using namespace engcalc;

namespace {

constexpr int K_line_height = 16;

// Lines of the property list are 16 pixels high, as in the fixed-pitch layout.
struct Place {
    int left, top, width, height;
};

constexpr Place K_form_client{337, 182, 648, 248};
constexpr Place K_diagram_place{0, 0, 248, 248};
constexpr std::array<Place, 7> K_label_places{{{256, 2, 24, 16},
                                               {256, 33, 32, 16},
                                               {256, 64, 32, 16},
                                               {256, 95, 32, 16},
                                               {256, 126, 32, 16},
                                               {256, 157, 32, 16},
                                               {256, 188, 32, 16}}};
constexpr std::array<Place, 7> K_edit_places{{{292, 0, 72, 24},
                                              {292, 30, 72, 24},
                                              {292, 61, 72, 24},
                                              {292, 92, 72, 24},
                                              {292, 123, 72, 24},
                                              {292, 154, 72, 24},
                                              {292, 185, 72, 24}}};
constexpr Place K_list_place{374, 0, 274, 209};
constexpr Place K_calc_place{284, 217, 75, 25};
constexpr Place K_ins_place{464, 217, 105, 25};
constexpr Place K_close_place{584, 217, 57, 25};

// The Ming face's glyphs fill the whole 16 pixels of a line, and the list's first line stood
// right under its frame, which seemed to cut the glyphs' top; the lines below have an empty
// line above them. A strip of the list's own white keeps the first line off the frame.
constexpr int K_list_top_margin = 2;

class PropertyListView : public QListView {
public:
    explicit PropertyListView(QWidget* parent) : QListView(parent) {
        setViewportMargins(0, K_list_top_margin, 0, 0);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }
};

void place(QWidget* w, const Place& p) {
    w->setGeometry(p.left, p.top, p.width, p.height);
}

// A caption label grows or shrinks to its text, keeping its place and its height.
void setCaption(QLabel* label, const Text& caption) {
    const QString s = toQString(caption);
    label->setText(s);
    label->resize(label->fontMetrics().horizontalAdvance(s), label->height());
}

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    initDiagramResources();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("型材截面数据"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    followDesktopPalette(this, [this](const QPalette& desktop) {
        QPalette face;
        face.setColor(QPalette::Window, toQColor(buttonFaceColour(paletteColours(desktop))));
        setPalette(face);
    });
    setAutoFillBackground(true);
    setFont(pixelFont(K_new_song, 16));
    move(K_form_client.left, K_form_client.top);
    keepOnScreen(this);
    setFixedSize(K_form_client.width, K_form_client.height);
    createControls();
    createCopyCommands();
    createConnections();
    setTabOrder();
}

TForm3::~TForm3() {
    if (Form3 == this) {
        Form3 = nullptr;
    }
}

void TForm3::createControls() {
    SectionDiagram** diagramMembers[] = {&I_section1, &I_section2,  &I_section3,   &I_section4,
                                         &I_section5, &I_usr_cir,   &I_usr_rect,   &I_usr_itype,
                                         &I_usr_chan, &I_usr_ttype, &I_usr_rttype, &I_usr_cutype};
    const std::vector<std::string>& names = DiagramNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* diagram = new SectionDiagram(QString::fromStdString(names[i]), this);
        place(diagram, K_diagram_place);
        *diagramMembers[i] = diagram;
    }

    // The drawing of a rolled family names the standard whose figures its catalog holds.
    for (const SectionFamily family : K_rolled_families) {
        const QString note = QStringLiteral("数据依据：%1").arg(toQString(catalogStandard(family)));
        for (SectionDiagram* diagram : diagrams()) {
            if (diagram->objectName().toStdString() == RolledDiagramName(family)) {
                diagram->setToolTip(note);
            }
        }
    }

    QLabel** labelMembers[] = {&L_para1, &L_para2, &L_para3, &L_para4,
                               &L_para5, &L_para6, &L_para7};
    QLineEdit** editMembers[] = {&E_para1, &E_para2, &E_para3, &E_para4,
                                 &E_para5, &E_para6, &E_para7};
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(i + 1);
        auto* label =
            new QLabel(i == 0 ? QStringLiteral(" H:") : QStringLiteral("d%1：").arg(n), this);
        label->setObjectName(QStringLiteral("L_para") + n);
        place(label, K_label_places[static_cast<std::size_t>(i)]);
        *labelMembers[i] = label;

        QLineEdit* edit = newCp936Edit(this);
        edit->setObjectName(QStringLiteral("E_para") + n);
        place(edit, K_edit_places[static_cast<std::size_t>(i)]);
        *editMembers[i] = edit;
    }

    LB_dat = new PropertyListView(this);
    LB_dat->setObjectName(QStringLiteral("LB_dat"));
    lines_ = new PropertyListModel(this);
    LB_dat->setModel(lines_);
    LB_dat->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_dat->setUniformItemSizes(true);
    LB_dat->setItemDelegate(new FixedHeightDelegate(K_line_height, LB_dat));
    place(LB_dat, K_list_place);

    const auto button = [this](const char* name, const QString& caption, const Place& p) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        place(b, p);
        return b;
    };
    B_calc = button("B_calc", QStringLiteral("计算"), K_calc_place);
    B_ins = button("B_ins", QStringLiteral("插入到表达式"), K_ins_place);
    B_close = button("B_close", QStringLiteral("关闭"), K_close_place);
}

void TForm3::createConnections() {
    connect(LB_dat->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded(this, &TForm3::LB_datClick));
    connect(B_ins, &QPushButton::clicked, this, guarded(this, &TForm3::B_insClick));
    connect(B_close, &QPushButton::clicked, this, guarded(this, &TForm3::B_closeClick));
    connect(B_calc, &QPushButton::clicked, this, guarded(this, &TForm3::B_calcClick));
    // Enter in a dimension field calculates, as "计算" does (nothing while it is disabled).
    for (QLineEdit* edit : edits()) {
        connect(edit, &QLineEdit::returnPressed, B_calc, &QPushButton::click);
    }
    B_calc->installEventFilter(this);
    // Escape closes the dialog as its "关闭" does, as in other dialogs.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, B_close, &QPushButton::click);
    // Ctrl+T opens the section table here as in the main window.
    auto* table = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(table, &QShortcut::activated, this, [this] {
        runGuarded(this, [this] {
            if (host_) {
                host_->openSectionTable();
            }
        });
    });
    // Ctrl+K opens the column sizing window, as in the main window.
    auto* column = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(column, &QShortcut::activated, this, [this] {
        runGuarded(this, [this] {
            if (host_) {
                host_->openColumnSizing();
            }
        });
    });
    // Ctrl+B opens the beam sizing window, as in the main window.
    auto* beam = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(beam, &QShortcut::activated, this, [this] {
        runGuarded(this, [this] {
            if (host_) {
                host_->openBeamSizing();
            }
        });
    });
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == B_calc && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            B_calc->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::setTabOrder() {
    const std::vector<QWidget*> order = {LB_dat,  B_close, B_ins,   E_para1, E_para2, E_para3,
                                         E_para4, E_para5, E_para6, B_calc,  E_para7};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

std::array<QLabel*, 7> TForm3::labels() const {
    return {L_para1, L_para2, L_para3, L_para4, L_para5, L_para6, L_para7};
}

std::array<QLineEdit*, 7> TForm3::edits() const {
    return {E_para1, E_para2, E_para3, E_para4, E_para5, E_para6, E_para7};
}

std::array<SectionDiagram*, 12> TForm3::diagrams() const {
    return {I_section1, I_section2,  I_section3, I_section4,  I_section5,   I_usr_cir,
            I_usr_rect, I_usr_itype, I_usr_chan, I_usr_ttype, I_usr_rttype, I_usr_cutype};
}

void TForm3::resetSection() {
    for (std::size_t i = 2; i < 7; ++i) {
        labels()[i]->hide();
    }
    for (std::size_t i = 2; i < 7; ++i) {
        edits()[i]->hide();
    }
    for (SectionDiagram* diagram : diagrams()) {
        diagram->hide();
    }
    E_para1->clear();
    E_para2->clear();
    setListLines({});
    B_calc->setEnabled(false);
    B_ins->setEnabled(false);
}

void TForm3::showFields(const std::vector<Text>& captions, const std::vector<Text>& texts) {
    const std::size_t n = std::min<std::size_t>(captions.size(), 7);
    for (std::size_t i = 0; i < n; ++i) {
        setCaption(labels()[i], captions[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        labels()[i]->show();
        edits()[i]->show();
        edits()[i]->setText(i < texts.size() ? toQString(texts[i]) : QString());
    }
}

void TForm3::showDiagram(const std::string& name) {
    for (SectionDiagram* diagram : diagrams()) {
        if (diagram->objectName().toStdString() == name) {
            diagram->show();
        }
    }
}

void TForm3::setListLines(const std::vector<Text>& lines) {
    const QSignalBlocker quiet(LB_dat->selectionModel());
    lines_->setLines(lines);
    // A new list opens at its first line, wherever the last one was scrolled to.
    LB_dat->scrollToTop();
}

void TForm3::PrepareSectionDialog(SectionFamily family, int specIndex, const SectionRowValues& row,
                                  int flagRad) {
    flagRad_ = flagRad;
    resetSection();
    copyHeading_.clear();
    if (family == SectionFamily::Custom) {
        PrepareCustomShape(specIndex);
    } else if (const auto fields = RolledDimensionFields(family, row)) {
        showFields(fields->labels, fields->texts);
        showDiagram(*RolledDiagramName(family));
        setListLines(propertyLines(RolledSteelProperties(family, row, flagRad)));
        copyHeading_ = rolledSectionHeading(family, specIndex);
    }
    show();
    // Shown again from the task bar, not left as an icon the user has to find; an open dialog
    // stays where it stands.
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void TForm3::PrepareCustomShape(int shape) {
    B_calc->setEnabled(true);
    const auto fields = CustomDimensionFields(shape);
    if (!fields) {
        return;
    }
    showFields(fields->labels, fields->texts);
    showDiagram(*CustomDiagramName(shape));
}

std::optional<Text> TForm3::selectedLine() const {
    const QModelIndex current = LB_dat->currentIndex();
    if (!current.isValid() || !LB_dat->selectionModel()->isSelected(current)) {
        return std::nullopt;
    }
    return lines_->lines().at(static_cast<std::size_t>(current.row()));
}

void TForm3::LB_datClick() {
    const std::optional<Text> line = selectedLine();
    B_ins->setEnabled(line && IsInsertableLine(*line));
}

void TForm3::B_insClick() {
    const std::optional<Text> line = selectedLine();
    if (!host_ || !line) {
        return;
    }
    if (const std::optional<Text> value = InsertionValue(*line)) {
        host_->insertIntoExpression(*value);
    }
}

void TForm3::B_closeClick() {
    setListLines({});
    close();
}

void TForm3::B_calcClick() {
    if (!host_) {
        return;
    }
    const SectionChoice chosen = host_->chosenSection();
    std::array<Text, 7> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = toTextLossy(edits()[i]->text());
    }
    // A calculation that fails (a message, or a fault reported) leaves nothing to insert: the
    // button comes back with the next line chosen.
    const bool insertable = B_ins->isEnabled();
    B_ins->setEnabled(false);
    const std::optional<CustomCalculation> outcome =
        CalculateCustomSectionAndField(chosen.type, chosen.item, texts, flagRad_);
    if (!outcome) {
        B_ins->setEnabled(insertable);
        return;
    }
    setListLines(outcome->lines);
    copyHeading_ = customShapeHeading(chosen.item, texts);
    if (!outcome->values.empty()) {
        lastShape_ = CalculatedShape{chosen.item, outcome->values};
        B_ins->setEnabled(insertable);
    }
    // A refusal shows the user where to look: the caret goes to the end of that field (a
    // field of another shape chosen since the dialog was prepared may be hidden).
    if (outcome->refusedField) {
        QLineEdit* field = edits().at(*outcome->refusedField);
        if (field->isVisible()) {
            field->setFocus(Qt::OtherFocusReason);
            field->end(false);
        }
    }
}
