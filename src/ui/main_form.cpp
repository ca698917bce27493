#include "ui/main_form.h"

MainForm::MainForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Hueloom"));
    resize(kClientWidth, kClientHeight);
    // The smallest outer size is 800 x 600; with a usual frame that leaves
    // this client area, and Qt's minimum size is the client's.
    setMinimumSize(kClientWidth, kClientHeight);
}
