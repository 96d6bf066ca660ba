#pragma once
// The conformity picture in the window: empty until there is an assessment to draw.
#include "ui/conformity/conformity_picture.h"

#include <QWidget>

#include <optional>

class TConformityPictureView : public QWidget {
  public:
    explicit TConformityPictureView(QWidget* parent);
    void SetPicture(std::optional<TConformityPicture> picture);
    bool HasPicture() const { return Picture.has_value(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<TConformityPicture> Picture;
};
