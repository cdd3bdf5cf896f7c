#pragma once

#include <QPixmap>

// The tall picture on the left of Renovane's window: the product's colours and the program's
// name.
QPixmap sidePicture();
