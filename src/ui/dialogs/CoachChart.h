#pragma once
// The review's small chart: the player's chance of winning after each bout, as the coach
// estimated it, with the turning points marked.
#include <QWidget>

#include <vector>

namespace tarvik::ui {

class CoachChart : public QWidget {
  Q_OBJECT

 public:
  explicit CoachChart(QWidget* parent = nullptr);
  // Percent per bout (-1 none yet), and the bouts of the turning points (1 the first).
  void SetCurve(std::vector<int> curve, std::vector<int> marked);
  const std::vector<int>& Curve() const { return curve_; }
  QSize sizeHint() const override { return {480, 120}; }
  QSize minimumSizeHint() const override { return {240, 90}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> curve_;
  std::vector<int> marked_;
};

}  // namespace tarvik::ui
