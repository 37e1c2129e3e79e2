/*
 * ShowMessage packs its arguments into a request; Ask puts in the program title when none is given
 * and hands the request to the subclass's Present.
 */
#include "Messages.h"

#include "ProgramInfo.h"

MsgResult Messages::ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title,
                                QWidget* owner, MsgResult defaultButton) {
    MessageRequest request;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.title = title;
    request.defaultButton = defaultButton;
    request.owner = owner;
    return Ask(request);
}

MsgResult Messages::Ask(MessageRequest request) {
    if (request.title.isEmpty())
        request.title = ProgramTitle;
    return Present(request);
}
