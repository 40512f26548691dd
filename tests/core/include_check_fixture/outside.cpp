// Not built: the include check must name the second and the fourth include
// and pass the others.
#include <cstdint>
#include <QString>
#include "own.h"
#include "../forms/t_form.h"
