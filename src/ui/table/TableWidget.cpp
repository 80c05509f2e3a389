#include "table/TableWidget.h"

#include "table/TableAccessible.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "table/TableRenderer.h"

namespace tarvik::ui {

TableWidget::TableWidget(TableHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  // Every pixel comes from the frame image: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  InstallTableAccessibility();
}

void TableWidget::Blit(const QRect& r) {
  // Magnified on a dense screen the image's pixels need not meet the
  // widget's at the edges: a pixel more each way covers them.
  RepaintNow(scale_ == 1.0 ? r : ToWidget(r).adjusted(-1, -1, 1, 1) & rect());
}

void TableWidget::BlitAll() { RepaintNow(rect()); }

void TableWidget::RepaintNow(const QRect& r) {
  if (!isVisible() || r.isEmpty()) return;
  blitting_ = true;
  repaint(r);
  blitting_ = false;
}

void TableWidget::SetScale(qreal scale) { scale_ = scale > 1.0 ? scale : 1.0; }

QPoint TableWidget::ToTable(const QPointF& p) const {
  if (scale_ == 1.0) return p.toPoint();
  // The pixel's middle decides, as it decides which pixels a drawn card covers.
  return QPoint(qFloor((qFloor(p.x()) + 0.5) / scale_), qFloor((qFloor(p.y()) + 0.5) / scale_));
}

QPoint TableWidget::ToWidget(const QPoint& p) const {
  if (scale_ == 1.0) return p;
  return QPoint(qFloor((p.x() + 0.5) * scale_), qFloor((p.y() + 0.5) * scale_));
}

QRect TableWidget::ToWidget(const QRect& r) const {
  if (scale_ == 1.0 || r.isEmpty()) return r;
  return DevicePixels(r, scale_);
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
  // The source rectangle is in the image's device pixels; a magnified table's
  // image is that much denser than the widget.
  const qreal dpr = frame.devicePixelRatio() / scale_;
  const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
  p.drawImage(QRectF(r), frame, source);
  // Beyond the frame (a window larger than the images for a moment) stays dark.
  const QRegion beyond =
      QRegion(r).subtracted(QRect(QPoint(0, 0), (frame.deviceIndependentSize() * scale_).toSize()));
  for (const QRect& b : beyond) p.fillRect(b, Qt::black);
}

void TableWidget::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = ToTable(e->position());
  host_.TableMouseMove(pos.x(), pos.y());
}

void TableWidget::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = ToTable(e->position());
  host_.TableMouseUp(e->button() == Qt::RightButton ? 1 : 0, pos.x(), pos.y());
}

}  // namespace tarvik::ui
