#include "table/TableWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarvik::ui {

TableWidget::TableWidget(TableHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  // Every pixel comes from the frame image: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TableWidget::Blit(const QRect& r) {
  if (!isVisible() || r.isEmpty()) return;
  blitting_ = true;
  repaint(r);
  blitting_ = false;
}

void TableWidget::BlitFrom(const QImage& image, const QRect& r) {
  source_ = &image;
  Blit(r);
  source_ = nullptr;
}

void TableWidget::paintEvent(QPaintEvent* e) {
  if (!blitting_) host_.PaintTable();
  const QImage& frame = source_ && blitting_ ? *source_ : host_.FrameImage();
  QPainter p(this);
  const QRect r = e->rect();
  const qreal dpr = frame.devicePixelRatio();
  // The source rectangle is in the image's device pixels.
  const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
  p.drawImage(QRectF(r), frame, source);
  // Beyond the frame (a window larger than the images for a moment) stays dark.
  const QRegion beyond =
      QRegion(r).subtracted(QRect(QPoint(0, 0), frame.deviceIndependentSize().toSize()));
  for (const QRect& b : beyond) p.fillRect(b, Qt::black);
}

void TableWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  host_.TableMouseMove(pos.x(), pos.y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  host_.TableMouseUp(e->button() == Qt::RightButton ? 1 : 0, pos.x(), pos.y());
}

}  // namespace tarvik::ui
