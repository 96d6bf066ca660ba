#pragma once
// The picture laboratories draw by hand for a conformity statement: the output's density as the coverage
// step chose it (normal, scaled Student's t, uniform), the tolerance limits, the acceptance interval, and
// the probability outside the limits shaded. Painted on any device: the panel of the window, and the
// report as vector graphics.
#include "conformity/conformity.h"

#include <QRectF>

class QPainter;

struct TConformityPicture {
    TGumResult Gum;
    TInterval Limits;     // infinite on a side without a limit
    TInterval Acceptance; // as the rule sets it
};

void PaintConformityPicture(QPainter& painter, const QRectF& area, const TConformityPicture& picture);
