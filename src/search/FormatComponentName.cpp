#include "search/FormatComponentName.h"

#include "platform/text/AsciiCase.h"
#include "search/FoldAccents.h"

namespace {

constexpr QByteArrayView VitaminWord = "vitamina";
// The 10th character: the vitamin letter after "vitamina" and its separator, whatever the separator is.
constexpr qsizetype VitaminLetterIndex = 9;

void upperCaseAt(QByteArray& text, qsizetype index) {
    text[index] = AsciiCase::upper(QByteArray(1, text.at(index))).at(0);
}

bool isVitaminName(const QByteArray& text) {
    return text.size() > VitaminLetterIndex && AsciiCase::lower(text.left(VitaminWord.size())) == VitaminWord;
}

} // namespace

QByteArray FormatComponentName(const QByteArray& text) {
    QByteArray name = AsciiCase::lower(text);
    if (!name.isEmpty())
        upperCaseAt(name, 0);
    if (isVitaminName(name))
        upperCaseAt(name, VitaminLetterIndex);
    return FoldAccents(name);
}
