#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "printers/papers.h"

// The paper sizes a queue takes, matched by size: a preset, a queue default and a chosen
// paper find the queue's own media whatever its name, margin variant or custom range.
namespace bexil::printers {

// The border of a paper the printer cannot print on, hundredths of a millimetre.
struct PaperMargins {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool isZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const PaperMargins&) const = default;
};

// One size a queue takes with one set of margins (all sizes portrait, hundredths of a mm).
struct QueueMedia {
    QString keyword;  // the queue's media keyword, or a custom size name ("custom_45x109mm_45x109mm")
    int width = 0;
    int length = 0;
    PaperMargins margins;
    bool custom = false;  // a size of the queue's custom range, not one it lists
    bool usual = true;    // the variant the keyword alone gets; others need their margins sent
};

// What a queue reports of its media in one request.
struct QueueMediaSet {
    bool found = false;
    QList<QueueMedia> listed;  // each size with every margin variant, the usual one first
    bool customSizes = false;  // takes any size within the ranges below
    int minWidth = 0;
    int maxWidth = 0;
    int minLength = 0;
    int maxLength = 0;
    PaperMargins customMargins;
};

QueueMediaSet queueMedia(const QString& printer);

// Sizes this close (hundredths of a mm) are the same paper: sizes from a PPD come from points.
constexpr int kSameSizeTolerance = 50;

// The blank room the pages leave at each edge of the paper; asked only when a size has
// variants with different margins.
using BlankEdges = std::function<PaperMargins()>;

// The queue's media for a paper of that size: the closest listed size within the
// tolerance, of its variants the usual one unless the pages need smaller margins than it
// has (then the one whose margins fit the blank edges, or the smallest); else a custom
// size when the queue's range holds it; nullopt when the queue cannot take the size.
std::optional<QueueMedia> matchMedia(const QueueMediaSet& set, int width, int length, const BlankEdges& blank = {});
std::optional<QueueMedia> mediaForPaper(const QueueMediaSet& set, const Paper& paper, const BlankEdges& blank = {});

// The margins of this paper on this queue, as a job of these pages gets them; nullopt
// when the queue cannot take the paper.
std::optional<PaperMargins> paperMargins(const QString& printer, const Paper& paper, const BlankEdges& blank = {});

// The sizes a queue takes, for a refusal: "62x29、40x30毫米，或宽12.7-203.2、高12.7-1270毫米的任意尺寸".
QString queueSizesText(const QueueMediaSet& set);
// A size in millimetres: "45x109毫米" from tenths of a millimetre.
QString paperSizeText(const Paper& paper);

}  // namespace bexil::printers
