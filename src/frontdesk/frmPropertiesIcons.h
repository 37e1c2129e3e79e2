#pragma once
// The pictures of the Properties window's two tabs, drawn in code: a question sheet for
// General and a padlock for Security.

#include <QPixmap>

enum class PropertiesIcon { General, Security };

// The picture `size` logical pixels square, sharp at the given device pixel ratio.
QPixmap DrawPropertiesIcon(PropertiesIcon icon, int size, qreal devicePixelRatio);
