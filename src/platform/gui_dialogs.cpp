/*
 * Builds Qt message boxes in two ways: one blocks in exec() and maps the clicked button to a
 * BoxAnswer, the other is shown without blocking and lives on the heap until closed. Both read
 * their text as UTF-8 and show it unformatted.
 */
#include "platform/gui_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

BoxAnswer ShowMessageBox(QWidget* parent, const std::string& text, BoxButtons buttons, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
                    QGuiApplication::applicationDisplayName(), QString::fromUtf8(text.c_str()),
                    QMessageBox::NoButton, parent != nullptr ? parent : QApplication::activeWindow());
    // Messages name files and folders, whose names anyone may choose: never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    // exec()'s own result says nothing reliable when the loop was ended from outside.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return BoxAnswer::Ok;
        case QMessageBox::Yes:
            return BoxAnswer::Yes;
        case QMessageBox::No:
            return BoxAnswer::No;
        // With no button clicked, clickedButton() is null and standardButton() gives NoButton,
        // which ends up here.
        default:
            return BoxAnswer::None;
    }
}

QWidget* ShowNoticeBox(QWidget* parent, const std::string& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                QString::fromUtf8(text.c_str()), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Closing deletes the box, so the returned pointer must not be used after that unless the
    // caller tracks its destruction.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}
