#pragma once
// The kinds of input and curve as the text format names them.
inline constexpr const char* KindObservations = "observations";
inline constexpr const char* KindPriorSd = "prior-sd";
inline constexpr const char* KindColonyCount = "colony-count";
inline constexpr const char* KindTypeB = "type-b";
inline constexpr const char* KindCalibration = "calibration";
inline constexpr const char* KindEvaluation = "evaluation";
inline constexpr const char* CurveLine = "line";
inline constexpr const char* CurveQuadratic = "quadratic";
