#pragma once
// A yardstick for drawing that goes through the drawing context: the records of a picture
// recorded at the window's pixels (what a pass drew, where it drew it) turned into plain
// QPainter calls made ready beforehand (lines as drawPolyline, fills as drawPolygon, texts
// as drawText), each pen, brush, font and composition mode given to the painter only when
// it changes, as careful QPainter code would.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <chrono>
#include <vector>

#include "graphics/Picture.h"
#include "graphics/ui/QtDrawing.h"

namespace bw::bench {

class TQPainterRecords {
public:
    // The picture's lines, filled polygons and texts; `dpi` is the resolution its fonts
    // are drawn at. Records of any other kind are counted in Skipped().
    TQPainterRecords(const TgmPicture& picture, int dpi) {
        for (const TDrawOp& op : picture.Records()) Add(op, dpi);
    }

    // The seconds QPainter takes to draw them all into the image.
    double Draw(QImage& image) const {
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&image);
            const TStep* last = nullptr;
            for (const TStep& s : steps_) {
                if (!last || !(s.pen == last->pen)) painter.setPen(pens_[s.pen]);
                if (s.brush >= 0 && (!last || s.brush != last->brush)) painter.setBrush(brushes_[s.brush]);
                if (!last || s.mode != last->mode) painter.setCompositionMode(s.mode);
                if (s.font >= 0 && (!last || s.font != last->font)) painter.setFont(fonts_[s.font]);
                switch (s.kind) {
                    case TStep::Polyline: painter.drawPolyline(s.points); break;
                    case TStep::Polygon: painter.drawPolygon(s.points, Qt::OddEvenFill); break;
                    case TStep::Text: painter.drawText(s.points.first(), s.text); break;
                }
                last = &s;
            }
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int Steps() const { return static_cast<int>(steps_.size()); }
    int Skipped() const { return skipped_; }

private:
    struct TStep {
        enum Kind { Polyline, Polygon, Text } kind = Polyline;
        int pen = 0, brush = -1, font = -1;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        QPolygon points;
        QString text;
    };

    template <class T>
    static int IndexOf(std::vector<T>& list, const T& value) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == value) return static_cast<int>(i);
        list.push_back(value);
        return static_cast<int>(list.size()) - 1;
    }

    static QPolygon PolygonOf(const std::vector<TIntPoint>& points) {
        QPolygon polygon;
        polygon.reserve(static_cast<int>(points.size()));
        for (const TIntPoint& p : points) polygon.append(QPoint(p.x, p.y));
        return polygon;
    }

    void Add(const TDrawOp& op, int dpi) {
        using K = TDrawOp::Kind;
        const QColor ink = ui::ToQColor(op.colours.foreground), back = ui::ToQColor(op.colours.background);
        TStep s;
        s.mode = ui::CompositionOf(op.state.rop);
        switch (op.kind) {
            case K::Line:
                if (op.points.size() < 2) return;
                s.kind = TStep::Polyline;
                s.pen = IndexOf(pens_, ui::MakeDrawPen(op.state.penKind, op.state.penWidth, op.state.penStyle, ink, back));
                break;
            case K::FillPolygon:
                s.kind = TStep::Polygon;
                s.brush = IndexOf(brushes_, ui::PatternBrush(op.pattern, ink, back));
                s.pen = IndexOf(pens_, op.outline == kOutlineNone ? QPen(Qt::NoPen)
                                       : op.outline == kOutlineSolid
                                           ? QPen(ink, 0, Qt::SolidLine, Qt::FlatCap)
                                           : ui::MakeDrawPen(op.pattern, 1, kPenStyleKind, ink, back));
                break;
            case K::Text:
                if (op.points.empty() || !op.font) return;
                s.kind = TStep::Text;
                s.pen = IndexOf(pens_, QPen(ink, 0, Qt::SolidLine, Qt::FlatCap));
                s.font = IndexOf(fonts_, ui::MakeDrawFont(*op.font, dpi));
                s.text = QString::fromStdString(op.text);
                s.mode = QPainter::CompositionMode_SourceOver;
                break;
            case K::Comment: return;
            default: ++skipped_; return;
        }
        s.points = PolygonOf(op.points);
        steps_.push_back(std::move(s));
    }

    std::vector<TStep> steps_;
    std::vector<QPen> pens_;
    std::vector<QBrush> brushes_;
    std::vector<QFont> fonts_;
    int skipped_ = 0;
};

}  // namespace bw::bench
