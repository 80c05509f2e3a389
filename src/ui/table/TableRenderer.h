#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

#include "model/GameState.h"
#include "table/CardArt.h"

namespace tarvik::ui {

// The five off-screen images of the table.
struct TableImages {
  QImage Table;   // the bare table: background and the two lines
  QImage Frame;   // the table as last composed and shown
  QImage Clean;   // animation working copy: the scene without the moving card
  QImage Sprite;  // animation working image
  QImage Line;    // one row of the line texture
  QColor PromptColor;  // prompt text colour for the background in use
  // The memory under Table, Frame, Clean and Sprite. It outlasts a smaller
  // size and grows with room to spare, so a window edge being dragged costs
  // no fresh pages at each step.
  struct Memory {
    std::shared_ptr<uchar> bytes;
    qsizetype capacity = 0;
  };
  Memory memory[4];
};

// Resizes the images to W x H (Line to W x 1) at the art's pixel ratio. A
// new image starts black; one that keeps its memory keeps its pixels, to be
// drawn over: Table and Line by ApplyBackground, Frame by ComposeTable, the
// working images by the animation that uses them.
void ResizeImages(TableImages& im, const CardArt& art, int W, int H);
// The background and line texture of the settings; refills Table (and Line).
void ApplyBackground(TableImages& im, const CardArt& art, const GameState& s);
// Fills a rectangle of an image with the tiled background in use, aligned to the image.
void FillBackground(QImage& image, const CardArt& art, const GameState& s, const QRect& r);
// Fills a rectangle (logical pixels) with copies of a tile aligned to the image's origin.
void FillTiled(QImage& image, const QImage& tile, const QRect& r);
// Composes the whole table from the state into Frame (steps of DrawTable but
// the copy to the window).
void ComposeTable(TableImages& im, const CardArt& art, const GameState& s);
// The device pixels of a logical rectangle on an image of density dpr. At a
// fractional density (a magnified table) every logical edge t lands on the
// device edge floor(t * dpr + 0.5), whoever draws: images, clips and copies
// then meet without gaps or overlaps, and a card is never moved by a pixel.
QRect DevicePixels(const QRect& r, qreal dpr);
// Clips a painter on an image of density dpr to DevicePixels(r).
void ClipToPixels(QPainter& p, const QRect& r, qreal dpr);
// Draws an image (of its own density) with its top left corner at a logical
// point, pixel for pixel, cut to the device pixels of its logical size.
void DrawImageAt(QPainter& p, qreal dpr, int x, int y, const QImage& image);
// Draws one card image (IList index) or lying back (IList1 index) at a point.
void DrawCardImage(QImage& target, const CardArt& art, int index, int x, int y, bool lying);

}  // namespace tarvik::ui
