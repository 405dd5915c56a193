#pragma once

class ScreenFixture;

// A post from a field, clicked on the navigator while the field holds what was typed: the component it
// works on, and the cases of what the field's exit rule makes of the text, as the post stores it.
class PostingFromAField {
public:
    // Component 000001 costing 0.31 (price 0.31, multiplier 2.5) and its stock lot L100 of Flora Viva.
    static void seed(ScreenFixture& screen);
    // The _data() columns field, typed, stored (a statement reading the component) and expected, and the cases.
    static void addCases();
};
