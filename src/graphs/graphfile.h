#pragma once

#include <QString>

class QFont;
class QPageLayout;
class QPagedPaintDevice;
class QSize;
struct GraphInput;

// The graph as a file or on paged devices, with Qt's GUI library only: no window, no dialog
// and no word to the teacher (the window's printing and saving, GraphOutput, ask and tell).
namespace GraphFile
{
// The largest side of a PNG or SVG picture, in pixels.
constexpr int maxPictureSide = 20000;
// The graph of `input` in `font` as a PNG or SVG picture of at least `size` pixels (at most
// `maxPictureSide` a side: a graph that needs more is refused), or a PDF on pages of `page`,
// written as every output is (OutputFile). False with the reason in `error` when it could not
// be written; nothing is left at `path` then.
bool write(const GraphInput &input, const QFont &font, QSize size, const QPageLayout &page,
           const QString &path, QString &error);
// Every page of the graph on `device`, or those from `from` to `to` (counted from 1; 0 for
// all). False when the device could not be painted on.
bool paintPages(const GraphInput &input, QPagedPaintDevice &device, int from = 0, int to = 0);
// How many pages the graph takes on `device`.
int pageCount(const GraphInput &input, const QPagedPaintDevice &device);
// The size of a PNG or SVG picture: at least `size`, and as large as the whole graph needs.
QSize pictureSize(const GraphInput &input, const QFont &font, QSize size);
// Why a picture of `size` is not made for a graph of `students`; empty when it is.
QString pictureRefusal(int students, QSize size);
// True when `path` names a picture (PNG or SVG) rather than a PDF.
bool isPicture(const QString &path);
} // namespace GraphFile
