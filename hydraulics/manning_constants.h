#pragma once

// The constants of uniform flow in US customary units (feet and seconds),
// in double precision as every formula evaluates them.
namespace calc {

// Manning's equation: V = (1.49 / n) R^(2/3) S^(1/2).
inline constexpr double kManning = 1.49;
inline constexpr double kRadiusExponent = 2.0 / 3.0;

// Gravitational acceleration in ft/s^2, for the Froude number V^2 T / (g A).
inline constexpr double kGravity = 32.2;

// The depth of greatest discharge of a pipe, as a share of its diameter: the
// depth search sizes a pipe so that this depth carries the flow, and the
// details solve the same pipe exactly.
inline constexpr double kSizedPipeDepthRatio = 0.938;

// The unit weight of water in lb/ft^3, for the shear on a channel's lining.
inline constexpr double kWaterUnitWeight = 62.4;

}  // namespace calc
