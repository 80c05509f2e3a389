#pragma once
// A table widget's owner for window tests and benchmarks: the widget shows
// the frame image as it is, nothing is composed on a repaint, and the mouse
// goes nowhere.
#include "table/TableRenderer.h"
#include "table/TableWidget.h"

namespace tarvik::testing {

class FrameHost : public ui::TableHost {
 public:
  explicit FrameHost(ui::TableImages& im) : im_(im) {}
  void PaintTable() override {}
  const QImage& FrameImage() const override { return im_.Frame; }
  void TableMouseMove(int, int) override {}
  void TableMouseUp(int, int, int) override {}

 private:
  ui::TableImages& im_;
};

}  // namespace tarvik::testing
