#pragma once

#include "screens/registration/UCadMatP.h"

#include <QPushButton>

// What the side panels' tests check of the screen around a panel.
class ScreenState {
public:
    // True when all five command buttons are in that state.
    static bool commandButtonsAre(const TFormCadCaps& form, bool enabled) {
        for (const QPushButton* button :
             {form.botgradecomp, form.botsinonimos, form.BotPesqcomp, form.BotFichaTec, form.BotFecharComp})
            if (button->isEnabled() != enabled)
                return false;
        return true;
    }
};
