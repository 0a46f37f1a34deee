/*
 * Sends the chat client a message with a shown window's class name, its title and whether it edits
 * the project.
 */
#include "host/TDR4Socket.h"

#include <QWidget>

void TDRNVAMessageUtil::sendDialogShowed(const QWidget* window, bool editsProject)
{
    TDRNVAChatClient::GetInstance().sendMessageToNVA(
        std::make_shared<TDRToNVADialogShowedMessage>(window->metaObject()->className(),
                                                      window->windowTitle(), editsProject),
        nullptr);
}
