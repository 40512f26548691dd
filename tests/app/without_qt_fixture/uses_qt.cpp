// A window source that reaches past the layer into Qt: the check must name it.
#include <QString>

QString caption();
