#pragma once
// Keeps the user's work from one session to the next: at start the kept history, options,
// fields and window positions go back into the windows, the options through the same controls
// and handlers a user's choice runs; afterwards every new history line is appended before "="
// returns, deletions rewrite the file (a clear keeps its lines aside, to be put back), and
// every change of an option is written at once.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "kept_options.h"

class TForm1;
class TForm3;

namespace engcalc {

class HistoryStore;
class OptionStore;

class SessionKeeper : public QObject {
    Q_OBJECT
public:
    // The files' places; the windows outlive the keeper.
    SessionKeeper(const QString& historyFile, const QString& settingsFile, TForm1* form1);
    ~SessionKeeper() override;

    // Restores what the files hold, then follows the windows. Messages (a damaged file, a
    // directory that cannot be written) appear over the main window once it is shown.
    void restore();

    // The section dialog, built after the main window is on screen: placed where the user
    // left it before it is first shown, and followed from then on.
    void followSectionDialog(TForm3* form3);
    // A window built after the start (a side window when the user first opens it): it takes
    // its kept options (the table's rows for its object name) and its place before it is first
    // shown, and is followed from then on.
    void followWindow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the kept options of a window's controls (the table's rows for it) into them as a
    // user's choices would, and saves the options on every change of them from then on.
    void applyOptions(QWidget* window);
    void followWindows();
    void placeAsKept(QWidget* window);
    // Keeps the window's place whenever it is hidden, until the main window closes.
    void follow(QWidget* window);
    void keepPlace(QWidget* window);
    KeptOptions currentOptions() const;
    void saveOptions();
    void keepHistoryChanged(bool keep);
    // The lines of the last clear, back into the list and the kept file.
    void putBackClearedHistory();
    void tell(const QString& message);

    TForm1* form1_;
    QObject* mainWindow_; // form1_, compared with the objects the filter sees
    QList<QPointer<QWidget>> followed_;
    // The main window is closing: nothing is shown from now on.
    bool closing_ = false;
    std::unique_ptr<HistoryStore> history_;
    std::unique_ptr<OptionStore> options_;
    bool keepHistory_ = true;
    // The options as last saved (at first as restored): those of a window not built yet.
    KeptOptions kept_;
    struct Bound {
        const KeptOptionRow* row;
        QPointer<QObject> control;
    };
    std::vector<Bound> bound_;
};

} // namespace engcalc
