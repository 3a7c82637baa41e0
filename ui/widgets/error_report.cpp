/*
 * Turns exceptions leaving a command into a message box, so that they end in runGuarded.
 */
#include "error_report.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace engcalc {

QString errorReportTitle() {
    return QStringLiteral("计算器");
}

void ShowErrorReport(QWidget* owner, const QString& message) {
    // On the heap because show() returns at once; WA_DeleteOnClose frees the box when the user
    // closes it.
    auto* box = new QMessageBox(QMessageBox::Critical, errorReportTitle(), message, QMessageBox::Ok,
                                owner ? owner->window() : nullptr);
    box->setObjectName(QStringLiteral("ErrorReport"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void ShowErrorReportAndWait(const QString& message) {
    // exec() returns only after the box is closed, so it can live on the stack.
    QMessageBox box(QMessageBox::Critical, errorReportTitle(), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

void runGuarded(QWidget* owner, const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // The message is decoded as UTF-8, so exceptions must carry their text in that encoding.
        ShowErrorReport(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(owner, QString());
    }
}

} // namespace engcalc
