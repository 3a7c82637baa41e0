#include "session_keeper.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

#include "error_report.h"
#include "history_store.h"
#include "keep_on_screen.h"
#include "option_store.h"
#include "qt_text.h"
#include "radio_group.h"
#include "tform1.h"
#include "tform3.h"

namespace engcalc {
namespace {

QString qs(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A choice as the user makes it: the item's click runs the group's handler.
void chooseRadio(RadioGroup* group, int index) {
    if (group->itemIndex() != index) {
        group->item(index)->click();
    }
}

// A drop-down choice as the user makes it: the list's activation runs its handler.
void chooseItem(QComboBox* combo, int index) {
    if (combo->currentIndex() != index && index >= 0 && index < combo->count()) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

// A list's item kept by its text: its key where the list gives its items one (a unit's
// "mm^4", whose label "mm⁴" code page 936 cannot hold), else the text it shows.
QString keptItemText(const QComboBox* combo) {
    const QVariant key = combo->currentData();
    return key.isValid() ? key.toString() : combo->currentText();
}

int itemKeptAs(const QComboBox* combo, const QString& kept) {
    const int byKey = combo->findData(kept);
    return byKey >= 0 ? byKey : combo->findText(kept);
}

} // namespace

SessionKeeper::SessionKeeper(const QString& historyFile, const QString& settingsFile, TForm1* form1)
    : QObject(form1), form1_(form1), mainWindow_(form1),
      history_(std::make_unique<HistoryStore>(historyFile, [this](const QString& m) { tell(m); })),
      options_(std::make_unique<OptionStore>(settingsFile, [this](const QString& m) { tell(m); })) {
}

SessionKeeper::~SessionKeeper() = default;

void SessionKeeper::restore() {
    kept_ = restoreOptions(options_->load());
    keepHistory_ = kept_.keepHistory;
    applyOptions(form1_);
    form1_->setKeptHistoryFile(history_->filePath());
    if (keepHistory_) {
        form1_->restoreHistory(history_->load());
    }
    placeAsKept(form1_);
    followWindows();
}

void SessionKeeper::followSectionDialog(TForm3* form3) {
    followWindow(form3);
}

void SessionKeeper::followWindow(QWidget* window) {
    applyOptions(window);
    placeAsKept(window);
    follow(window);
}

void SessionKeeper::placeAsKept(QWidget* window) {
    // The frame goes back where it was: under a window manager the client area lies a title
    // bar lower. A place off every present screen is moved onto one when the window is shown.
    if (const auto geometry = options_->windowGeometry(window->objectName())) {
        restoreKeptPlace(window, *geometry);
    } else if (const auto at = options_->windowPosition(window->objectName())) {
        restoreKeptPosition(window, *at);
    }
}

void SessionKeeper::applyOptions(QWidget* window) {
    const QString name = window->objectName();
    const std::size_t first = bound_.size();
    for (const KeptOptionRow& row : keptOptionRows()) {
        if (name != qs(row.window)) {
            continue;
        }
        QObject* control = window->findChild<QObject*>(qs(row.control));
        if (!control) {
            continue;
        }
        bound_.push_back({&row, control});
        std::visit(
            [&](auto field) {
                const auto& value = kept_.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, int>) {
                    if (auto* group = qobject_cast<RadioGroup*>(control)) {
                        chooseRadio(group, value);
                    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                        chooseItem(combo, value);
                    }
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (auto* command = qobject_cast<QAction*>(control)) {
                        command->setChecked(value);
                    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
                        box->setChecked(value);
                    }
                } else if (const Text* text = keptText(std::as_const(kept_), row)) {
                    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                        edit->setText(toQString(*text));
                    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                        chooseItem(combo, itemKeptAs(combo, toQString(*text)));
                    }
                }
            },
            row.field);
    }
    // Followed from now on: the restore itself writes nothing.
    const auto save = [this] { runGuarded(form1_, [this] { saveOptions(); }); };
    for (std::size_t i = first; i < bound_.size(); ++i) {
        QObject* control = bound_[i].control;
        if (auto* group = qobject_cast<RadioGroup*>(control)) {
            connect(group, &RadioGroup::itemClicked, this, save);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            connect(combo, &QComboBox::activated, this, save);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, this, save);
        } else if (auto* command = qobject_cast<QAction*>(control)) {
            connect(command, &QAction::toggled, this, save);
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            connect(box, &QAbstractButton::toggled, this, save);
        }
    }
}

void SessionKeeper::followWindows() {
    connect(form1_->N8, &QAction::toggled, this,
            [this](bool keep) { runGuarded(form1_, [&] { keepHistoryChanged(keep); }); });
    connect(form1_, &TForm1::historyLineAdded, this,
            [this](const Text& line, const HistoryContext& context) {
                if (keepHistory_) {
                    history_->append({line, context});
                }
            });
    connect(form1_, &TForm1::historyLinesDeleted, this, [this](const std::vector<Text>& lines) {
        if (keepHistory_) {
            history_->remove(lines);
        }
    });
    // A clear keeps its lines aside only while the history is kept: otherwise nothing of it is
    // written.
    connect(form1_, &TForm1::historyLinesCleared, this,
            [this](const std::vector<HistoryEntry>& entries) {
                if (keepHistory_) {
                    history_->clear(entries);
                }
            });
    connect(form1_, &TForm1::historyMenuAboutToShow, this,
            [this] { form1_->N10->setEnabled(history_->hasClearedLines()); });
    connect(form1_, &TForm1::historyPutBackRequested, this,
            [this] { runGuarded(form1_, [this] { putBackClearedHistory(); }); });
    connect(form1_, &TForm1::sideWindowBuilt, this,
            [this](QWidget* window) { runGuarded(form1_, [&] { followWindow(window); }); });
    follow(form1_);
}

void SessionKeeper::follow(QWidget* window) {
    followed_.append(window);
    window->installEventFilter(this);
}

void SessionKeeper::keepPlace(QWidget* window) {
    options_->setWindowGeometry(window->objectName(), keptGeometry(window));
}

KeptOptions SessionKeeper::currentOptions() const {
    // An option whose window is not built (or no longer there) keeps its last value.
    KeptOptions options = kept_;
    for (const Bound& bound : bound_) {
        QObject* control = bound.control;
        if (!control) {
            continue;
        }
        std::visit(
            [&](auto field) {
                auto& value = options.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, int>) {
                    if (auto* group = qobject_cast<RadioGroup*>(control)) {
                        value = group->itemIndex();
                    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                        value = combo->currentIndex();
                    }
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (auto* command = qobject_cast<QAction*>(control)) {
                        value = command->isChecked();
                    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
                        value = box->isChecked();
                    }
                } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                    keptText(options, *bound.row) = toTextLossy(edit->text());
                } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                    keptText(options, *bound.row) = toTextLossy(keptItemText(combo));
                }
            },
            bound.row->field);
    }
    return options;
}

void SessionKeeper::saveOptions() {
    kept_ = currentOptions();
    options_->write(kept_);
}

void SessionKeeper::keepHistoryChanged(bool keep) {
    if (keep == keepHistory_) {
        return;
    }
    keepHistory_ = keep;
    if (keep) {
        history_->restart(form1_->historyEntries());
    } else {
        history_->discard();
    }
}

void SessionKeeper::putBackClearedHistory() {
    const std::vector<HistoryEntry> lines = history_->clearedLines();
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
