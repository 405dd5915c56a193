/*
 * Folds accented letters to plain small letters through a 256-entry table built at compile time.
 * Each byte starts mapped to itself, then the thirty entries of Foldings overwrite their own
 * slots, so FoldAccents costs one lookup per byte and never changes the length.
 */
#include "search/FoldAccents.h"

#include <array>

namespace {

struct Folding {
    unsigned char accented;
    char plain;
};

// The whole table: other accented letters (Ä, È, ý, ...) are stored as they are typed.
constexpr std::array<Folding, 30> Foldings = {{
    {192, 'a'}, {193, 'a'}, {194, 'a'}, {195, 'a'}, {199, 'c'}, {201, 'e'}, {202, 'e'}, {205, 'i'},
    {209, 'n'}, {211, 'o'}, {212, 'o'}, {213, 'o'}, {218, 'u'}, {219, 'u'}, {220, 'u'}, {224, 'a'},
    {225, 'a'}, {226, 'a'}, {227, 'a'}, {231, 'c'}, {233, 'e'}, {234, 'e'}, {237, 'i'}, {241, 'n'},
    {243, 'o'}, {244, 'o'}, {245, 'o'}, {250, 'u'}, {251, 'u'}, {252, 'u'},
}};

constexpr std::array<char, 256> foldedBytes() {
    std::array<char, 256> folded{};
    for (int byte = 0; byte < 256; ++byte)
        folded[byte] = static_cast<char>(byte);
    for (const Folding& folding : Foldings)
        folded[folding.accented] = folding.plain;
    return folded;
}

constexpr std::array<char, 256> FoldedByte = foldedBytes();

} // namespace

QByteArray FoldAccents(const QByteArray& text) {
    QByteArray folded = text;
    // The byte is read as unsigned before indexing, since char may be signed and bytes above 127
    // would otherwise give a negative index.
    for (char& byte : folded)
        byte = FoldedByte[static_cast<unsigned char>(byte)];
    return folded;
}
