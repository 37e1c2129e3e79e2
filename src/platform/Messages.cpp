#include "Messages.h"

#include "ProgramInfo.h"

MsgResult Messages::ShowMessage(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title,
                                QWidget* owner, MsgResult defaultButton) {
    MessageRequest request{text,          icon, buttons, title.isEmpty() ? QString(ProgramTitle) : title,
                           defaultButton, owner};
    return Present(request);
}
