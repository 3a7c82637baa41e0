#include "session_keeper.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "error_report.h"
#include "history_store.h"
#include "option_store.h"
#include "qt_text.h"
#include "radio_group.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"

namespace engcalc {
namespace {

// A choice as the user makes it: the item's click runs the group's handler.
void chooseRadio(RadioGroup* group, int index) {
    if (group->itemIndex() != index) {
        group->item(index)->click();
    }
}

// A drop-down choice as the user makes it: the list's activation runs its handler.
void chooseItem(QComboBox* combo, int index) {
    if (combo->currentIndex() != index && index < combo->count()) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

} // namespace

SessionKeeper::SessionKeeper(const QString& historyFile, const QString& settingsFile, TForm1* form1)
    : QObject(form1), form1_(form1), mainWindow_(form1),
      history_(std::make_unique<HistoryStore>(historyFile, [this](const QString& m) { tell(m); })),
      options_(std::make_unique<OptionStore>(settingsFile, [this](const QString& m) { tell(m); })) {
}

SessionKeeper::~SessionKeeper() = default;

void SessionKeeper::restore() {
    const KeptOptions options = restoreOptions(options_->load());
    restored_ = options;
    applyOptions(options);
    keepHistory_ = options.keepHistory;
    form1_->N8->setChecked(keepHistory_);
    form1_->setKeptHistoryFile(history_->filePath());
    if (keepHistory_) {
        form1_->restoreHistory(history_->load());
    }
    placeAsKept(form1_);
    followWindows();
}

void SessionKeeper::followSectionDialog(TForm3* form3) {
    placeAsKept(form3);
    follow(form3);
}

void SessionKeeper::placeAsKept(QWidget* window) {
    if (const auto at = options_->windowPosition(window->objectName())) {
        // A place off every present screen is moved onto one when the window is shown.
        window->move(*at);
    }
}

void SessionKeeper::applyOptions(const KeptOptions& options) {
    chooseRadio(form1_->RG_sel, options.sel);
    chooseRadio(form1_->RG_angle, options.angle);
    chooseRadio(form1_->RG_format, options.format);
    form1_->Edit_x->setText(toQString(options.x));
    form1_->Edit_y->setText(toQString(options.y));
    chooseItem(form1_->CB_fn_sel, options.discipline);
    chooseItem(form1_->CB_type, options.family);
    chooseItem(form1_->CB_spec, options.size);
}

void SessionKeeper::followWindows() {
    const auto save = [this] { runGuarded(form1_, [this] { saveOptions(); }); };
    for (RadioGroup* group : {form1_->RG_sel, form1_->RG_angle, form1_->RG_format}) {
        connect(group, &RadioGroup::itemClicked, this, save);
    }
    for (QLineEdit* edit : {form1_->Edit_x, form1_->Edit_y}) {
        connect(edit, &QLineEdit::textChanged, this, save);
    }
    for (QComboBox* combo : {form1_->CB_fn_sel, form1_->CB_type, form1_->CB_spec}) {
        connect(combo, &QComboBox::activated, this, save);
    }
    connect(form1_->N8, &QAction::toggled, this,
            [this](bool keep) { runGuarded(form1_, [&] { keepHistoryChanged(keep); }); });
    connect(form1_, &TForm1::historyLineAdded, this, [this](const Text& line) {
        if (keepHistory_) {
            history_->append(line);
        }
    });
    connect(form1_, &TForm1::historyLinesDeleted, this, [this](const std::vector<Text>& lines) {
        if (keepHistory_) {
            history_->remove(lines);
        }
    });
    // A clear keeps its lines aside only while the history is kept: otherwise nothing of it is
    // written.
    connect(form1_, &TForm1::historyLinesCleared, this, [this](const std::vector<Text>& lines) {
        if (keepHistory_) {
            history_->clear(lines);
        }
    });
    connect(form1_->PopMenu, &QMenu::aboutToShow, this,
            [this] { form1_->N10->setEnabled(history_->hasClearedLines()); });
    connect(form1_, &TForm1::historyPutBackRequested, this,
            [this] { runGuarded(form1_, [this] { putBackClearedHistory(); }); });
    connect(form1_, &TForm1::sectionTableBuilt, this,
            [this](SectionTableWindow* table) { runGuarded(form1_, [&] { followTable(table); }); });
    follow(form1_);
}

void SessionKeeper::follow(QWidget* window) {
    followed_.append(window);
    window->installEventFilter(this);
}

void SessionKeeper::keepPlace(QWidget* window) {
    options_->setWindowPosition(window->objectName(), window->pos());
}

void SessionKeeper::followTable(SectionTableWindow* table) {
    table_ = table;
    chooseItem(table->CB_family, restored_.tableFamily);
    chooseItem(table->CB_unit, restored_.tableUnit);
    if (const auto at = options_->windowPosition(table->objectName())) {
        table->move(*at);
    }
    const auto save = [this] { runGuarded(form1_, [this] { saveOptions(); }); };
    connect(table->CB_family, &QComboBox::activated, this, save);
    connect(table->CB_unit, &QComboBox::activated, this, save);
    follow(table);
}

KeptOptions SessionKeeper::currentOptions() const {
    KeptOptions options;
    options.sel = form1_->RG_sel->itemIndex();
    options.angle = form1_->RG_angle->itemIndex();
    options.format = form1_->RG_format->itemIndex();
    options.x = toTextLossy(form1_->Edit_x->text());
    options.y = toTextLossy(form1_->Edit_y->text());
    options.discipline = form1_->CB_fn_sel->currentIndex();
    options.family = form1_->CB_type->currentIndex();
    options.size = form1_->CB_spec->currentIndex();
    options.keepHistory = keepHistory_;
    options.tableFamily = table_ ? table_->CB_family->currentIndex() : restored_.tableFamily;
    options.tableUnit = table_ ? table_->CB_unit->currentIndex() : restored_.tableUnit;
    return options;
}

void SessionKeeper::saveOptions() {
    options_->write(currentOptions());
}

void SessionKeeper::keepHistoryChanged(bool keep) {
    if (keep == keepHistory_) {
        return;
    }
    keepHistory_ = keep;
    if (keep) {
        history_->restart(form1_->historyLines());
    } else {
        history_->discard();
    }
    saveOptions();
}

void SessionKeeper::putBackClearedHistory() {
    const std::vector<Text> lines = history_->clearedLines();
    form1_->putBackHistory(lines);
    // While the history is not kept the cleared lines stay aside: nothing else holds them.
    if (keepHistory_) {
        history_->putBack(lines);
    }
}

bool SessionKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Kept where the user leaves it: the placement on the screen while it is shown is the
    // window system's business. The windows are told apart as objects: one being destroyed is
    // no longer of its own class.
    if (event->type() != QEvent::Hide || event->spontaneous()) {
        return false;
    }
    if (watched == mainWindow_) {
        // The session ends: the dialogs still open stay where they are, and what the windows
        // do while they are destroyed is no longer followed.
        closing_ = true;
        for (const QPointer<QWidget>& window : std::as_const(followed_)) {
            if (!window) {
                continue;
            }
            if (window == mainWindow_ || window->isVisible()) {
                keepPlace(window);
            }
            window->removeEventFilter(this);
        }
        followed_.clear();
        options_->flush();
    } else if (const auto at = std::find(followed_.cbegin(), followed_.cend(), watched);
               at != followed_.cend()) {
        keepPlace(*at);
        options_->flush();
    }
    return false;
}

void SessionKeeper::tell(const QString& message) {
    if (closing_) {
        // A message box opened now would keep the program alive without its window.
        std::fprintf(stderr, "engcalc: %s\n", message.toLocal8Bit().constData());
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("计算器"), message,
                                QMessageBox::Ok, form1_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Over the main window once it is on screen: a message at start waits for the window.
    QMetaObject::invokeMethod(
        box, [box] { box->open(); }, Qt::QueuedConnection);
}

} // namespace engcalc
