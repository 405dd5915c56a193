// Must not compile: the rules floor does not see the screens' headers.
#include "screens/tutorial/TutorialPlacement.h"
