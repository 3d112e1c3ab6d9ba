#include "Mnemonics.h"

#include <QAction>
#include <QSet>

namespace sekvar {

namespace {

bool asciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace

QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1];
        ++i;  // "&&" is an ampersand
    }
    return {};
}

void giveMnemonics(const QList<QAction*>& actions)
{
    QSet<QChar> used;
    for (const QAction* action : actions) {
        if (const QChar mnemonic = mnemonicOf(action->text()); !mnemonic.isNull())
            used.insert(mnemonic.toLower());
    }
    for (QAction* action : actions) {
        const QString text = action->text();
        if (action->isSeparator() || text.isEmpty() || !mnemonicOf(text).isNull())
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&') {
                ++i;  // an ampersand written "&&"
                continue;
            }
            if (asciiLetter(text[i]) && !used.contains(text[i].toLower())) {
                used.insert(text[i].toLower());
                action->setText(text.left(i) + u'&' + text.mid(i));
                break;
            }
        }
    }
}

}  // namespace sekvar
