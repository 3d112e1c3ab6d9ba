/*
 * Builds one icon from three bundled pictures, giving each with its square size so that Qt can
 * choose among them when it draws.
 */
#include "ApplicationIcon.h"

#include <QSize>
#include <QString>

namespace sekvar {

QIcon applicationIcon()
{
    struct Size {
        const char* path;
        int side;
    };
    static constexpr Size kSizes[] = {
        {":/sekvar/icon.png", 32},
        {":/sekvar/icon-64.png", 64},
        {":/sekvar/icon-128.png", 128},
    };
    QIcon icon;
    for (const Size& size : kSizes)
        icon.addFile(QString::fromLatin1(size.path), QSize(size.side, size.side));
    return icon;
}

}  // namespace sekvar
