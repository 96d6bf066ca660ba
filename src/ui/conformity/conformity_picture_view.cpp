/*
 * Shows one conformity picture in a widget: SetPicture stores it (nullopt clears it) and schedules
 * a repaint, and paintEvent draws it across the whole widget, leaving the widget blank when there
 * is none.
 */
#include "ui/conformity/conformity_picture_view.h"

#include <QPainter>

TConformityPictureView::TConformityPictureView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TConformityPictureView::SetPicture(std::optional<TConformityPicture> picture)
{
    Picture = std::move(picture);
    update();
}

void TConformityPictureView::paintEvent(QPaintEvent*)
{
    if (!Picture)
        return;
    QPainter painter(this);
    PaintConformityPicture(painter, rect(), *Picture);
}
