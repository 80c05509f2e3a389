/*
 * Draws a line chart of one percentage per bout, with the bouts in marked_ shown as larger red
 * dots. SetCurve replaces both lists and asks for a repaint; paintEvent works everything out again
 * from them and the current size. Values in curve_ run from 0 to 100, a negative one meaning no
 * point for that bout. curve_ is indexed from 0, but marked_ holds bout numbers from 1.
 */
#include "dialogs/CoachChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tarvik::ui {

CoachChart::CoachChart(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);  // a screen reader reaches its description
}

void CoachChart::SetCurve(std::vector<int> curve, std::vector<int> marked) {
  curve_ = std::move(curve);
  marked_ = std::move(marked);
  update();
}

void CoachChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const int left = 30, right = 8, top = 8, bottom = 18;
  // The minimum of 10 keeps the plot's width and height positive in a very small widget.
  const QRectF plot(left, top, std::max(10, width() - left - right),
                    std::max(10, height() - top - bottom));
  p.fillRect(plot, pal.color(QPalette::Base));
  // Even chances across the middle; 0 and 10 in 10 at the edges.
  QPen grid(pal.color(QPalette::Mid));
  grid.setStyle(Qt::DotLine);
  p.setPen(grid);
  p.drawLine(QPointF(plot.left(), plot.center().y()), QPointF(plot.right(), plot.center().y()));
  p.setPen(pal.color(QPalette::Mid));
  p.drawRect(plot);
  p.setPen(pal.color(QPalette::WindowText));
  QFont small = font();
  // A font sized in pixels reports a point size of -1; the lower limit of 6 covers that as well.
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  p.setFont(small);
  p.drawText(QRectF(0, plot.top() - 6, left - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("10"));
  p.drawText(QRectF(0, plot.center().y() - 6, left - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("5"));
  p.drawText(QRectF(0, plot.bottom() - 6, left - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("0"));
  const int n = int(curve_.size());
  if (n == 0) return;
  auto x = [&](int bout) {  // bout 0 .. n-1
    return n == 1 ? plot.center().x() : plot.left() + plot.width() * (bout + 0.5) / n;
  };
  auto y = [&](int percent) { return plot.bottom() - plot.height() * percent / 100.0; };
  // Thins the bout numbers on long curves: 19 bouts label each one, 25 give step 2 and the labels
  // 1, 3, 5 up to 25.
  const int step = std::max(1, n / 10);
  for (int b = 0; b < n; b += step)
    p.drawText(QRectF(x(b) - 12, plot.bottom() + 2, 24, bottom - 2), Qt::AlignCenter,
               QString::number(b + 1));
  QPainterPath line;
  bool started = false;
  for (int b = 0; b < n; ++b) {
    // A bout without a value is passed over, so the line runs straight from the point before it to
    // the next one.
    if (curve_[size_t(b)] < 0) continue;
    const QPointF pt(x(b), y(curve_[size_t(b)]));
    if (started)
      line.lineTo(pt);
    else
      line.moveTo(pt);
    started = true;
  }
  p.setPen(QPen(pal.color(QPalette::Highlight), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  // The dots come after the line to lie on top of it. They also make a lone point visible, as a
  // path with no second point draws no line.
  for (int b = 0; b < n; ++b) {
    if (curve_[size_t(b)] < 0) continue;
    const bool turning = std::find(marked_.begin(), marked_.end(), b + 1) != marked_.end();
    p.setPen(Qt::NoPen);
    p.setBrush(turning ? QColor(0xc0, 0, 0) : pal.color(QPalette::Highlight));
    const double r = turning ? 4.5 : 2.5;
    p.drawEllipse(QPointF(x(b), y(curve_[size_t(b)])), r, r);
  }
}

}  // namespace tarvik::ui
