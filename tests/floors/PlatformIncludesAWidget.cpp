// Must not compile: the platform's core does not see its widgets' headers.
#include "platform/ui/DBEdit.h"
