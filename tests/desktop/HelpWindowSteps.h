#pragma once

#include <functional>

class TForm2;

// "Ajuda" of the registration screen as the user works it on the desktop: the tutorial window opened modally,
// the step run inside its modal loop once the window is activated and its pages loaded, then the window
// closed through the window manager (Alt+F4), or by the program if the step failed.
class HelpWindowSteps {
public:
    static void open(const std::function<void(TForm2&)>& whileOpen);
};
