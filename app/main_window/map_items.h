#pragma once
// What the main window draws on the map besides its series, each item with
// its own pen and brush, at map positions (km) through the axis mappings of
// the drawing it is drawn in: the attractor's disc (after every drawing),
// the satellite's disc (after each sample of a run) and the areas swept by
// the radius vector (Kepler's second law, under the series).
#include <QColor>
#include <QPolygonF>
#include <cstddef>
#include <span>
#include <vector>

#include "axis_mapping.h"
#include "flight_measures.h"

class QPainter;

namespace gravitaria {

class TCanvas;

// The attractor: a disc of its radius at the centre, silver with a black
// outline. The radius in km is taken as it is in map units: the map is in
// km for every attractor.
void drawAttractorDisc(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double radiusKm);

// The satellite: a disc of 6 pixels centred on its position (km), in the
// attractor's colours.
void drawSatelliteDisc(TCanvas& canvas, const AxisMapping& x, const AxisMapping& y, double xKm,
                       double yKm);

// ---- The swept areas: filled sectors centre -> successive samples, k
// samples per sector, in two alternating light colours, under the trail.

inline const QColor kSectorColourA = QColor(0xC8, 0xDC, 0xFF);  // light blue
inline const QColor kSectorColourB = QColor(0xFF, 0xE6, 0xAA);  // light amber

// Sector i: the centre, then samples i*k .. (i+1)*k (the last sector may be
// shorter), in map units (km). Consecutive sectors share their edge sample.
std::vector<QPolygonF> sweptSectors(std::span<const FlightSample> samples, std::size_t k);

// Fills the sectors through the axes' mappings, no outline, colours
// alternating from the first one.
void drawSweptSectors(QPainter& p, const std::vector<QPolygonF>& sectors, const AxisMapping& x,
                      const AxisMapping& y);

}  // namespace gravitaria
