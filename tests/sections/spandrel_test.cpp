#include "spandrel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "section_constants.h"

namespace engcalc {
namespace {

// Area, centroid and own second moment of the piece between a sharp corner and the arc of
// radius 1 tangent to both edges, found by summing a fine grid. Edge 1 is the x axis, the
// corner is the origin and edge 2 leaves it at the angle θ = π − 2·φ.
struct Integrated {
    double area = 0;
    double centroidHeight = 0; // distance from edge 1
    double centroidAlong = 0;  // distance from the corner along edge 1
    double ownMomentAboutParallelToEdge1 = 0;
};

Integrated integrateSpandrel(double phi) {
    const double theta = K_pi - 2 * phi;
    const double tangent = std::tan(phi); // tangent length for radius 1
    const double cx = tangent, cy = 1;    // centre of the arc
    const double t2x = tangent * std::cos(theta), t2y = tangent * std::sin(theta);
    const double x0 = std::min(0.0, t2x), x1 = tangent, y1 = t2y;
    const int n = 2000;
    const double hx = (x1 - x0) / n, hy = y1 / n, cell = hx * hy;
    double a = 0, mx = 0, my = 0, myy = 0;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (i + 0.5) * hx;
        for (int j = 0; j < n; ++j) {
            const double y = (j + 0.5) * hy;
            const bool insideWedge = x * std::sin(theta) - y * std::cos(theta) >= 0;
            // the side of the line from the centre to the second tangent point that holds
            // the corner
            const bool besideCorner = (x - cx) * (t2y - cy) - (y - cy) * (t2x - cx) <= 0;
            const bool outsideArc = (x - cx) * (x - cx) + (y - cy) * (y - cy) > 1;
            if (insideWedge && besideCorner && outsideArc) {
                a += cell;
                mx += x * cell;
                my += y * cell;
                myy += y * y * cell;
            }
        }
    }
    Integrated r;
    r.area = a;
    r.centroidHeight = my / a;
    r.centroidAlong = mx / a;
    r.ownMomentAboutParallelToEdge1 = myy - a * r.centroidHeight * r.centroidHeight;
    return r;
}

TEST(RightAngleSpandrel, MatchesTheIntegratedCornerPiece) {
    const Integrated exact = integrateSpandrel(K_quarter_pi);
    const double rho = 10;
    const RightAngleSpandrel s{rho};
    EXPECT_NEAR(s.area(), exact.area * rho * rho, 1e-3 * s.area());
    EXPECT_NEAR(s.centroid(), exact.centroidHeight * rho, 1e-3 * s.centroid());
    EXPECT_NEAR(s.ownSecondMoment(), exact.ownMomentAboutParallelToEdge1 * std::pow(rho, 4),
                1e-2 * s.ownSecondMoment());
}

TEST(RightAngleSpandrel, ScalesWithTheRadius) {
    const RightAngleSpandrel small{2}, large{6};
    EXPECT_DOUBLE_EQ(large.area(), 9 * small.area());
    EXPECT_DOUBLE_EQ(large.centroid(), 3 * small.centroid());
    EXPECT_DOUBLE_EQ(large.ownSecondMoment(), 81 * small.ownSecondMoment());
    EXPECT_DOUBLE_EQ(RightAngleSpandrel{1}.ownSecondMoment(), 0.00754512);
    EXPECT_EQ(RightAngleSpandrel{0}.area(), 0);
}

// The unit spandrel with its edges along +x and +y from the corner, walked along its arc:
// x = 1 − cos a, and the piece reaches from the x edge up to y = 1 − sin a, for a from 0 to
// π/2. Simpson's rule over a gives the area and the first and product moments.
TEST(RightAngleSpandrel, OwnProductMatchesTheIntegratedCornerPiece) {
    const int n = 2000; // even
    const double h = K_half_pi / n;
    double area = 0, mx = 0, mxy = 0;
    for (int k = 0; k <= n; ++k) {
        const double a = k * h;
        const double weight = (k == 0 || k == n) ? 1 : (k % 2 == 1 ? 4 : 2);
        const double x = 1 - std::cos(a), top = 1 - std::sin(a), dx = std::sin(a);
        area += weight * top * dx;
        mx += weight * x * top * dx;
        mxy += weight * x * top * top / 2 * dx;
    }
    area *= h / 3;
    mx *= h / 3;
    mxy *= h / 3;
    const double own = mxy - mx * mx / area; // the piece is symmetric: ∫y dA = ∫x dA
    EXPECT_NEAR(area, K_spandrel_area, 1e-12);
    EXPECT_NEAR(own, -0.0044386768, 1e-10);
    EXPECT_NEAR(K_spandrel_product, own, 1e-12);

    const RightAngleSpandrel s{10};
    EXPECT_NEAR(s.ownProduct(1, 1), own * 1e4, 1e-8);
    // each mirrored edge flips the sign
    EXPECT_EQ(s.ownProduct(-1, 1), -s.ownProduct(1, 1));
    EXPECT_EQ(s.ownProduct(1, -1), -s.ownProduct(1, 1));
    EXPECT_EQ(s.ownProduct(-1, -1), s.ownProduct(1, 1));
    EXPECT_DOUBLE_EQ(RightAngleSpandrel{20}.ownProduct(1, 1), 16 * s.ownProduct(1, 1));
}

TEST(ObliqueSpandrel, WithoutSlopeIsTheRightAngleOne) {
    const ObliqueSpandrel k = ObliqueSpandrel::forSlope(0);
    EXPECT_EQ(k.phi, K_quarter_pi);
    EXPECT_NEAR(k.kA / 100, K_spandrel_area, 1e-15);
    EXPECT_NEAR(k.kc, K_spandrel_centroid, 1e-15);
    EXPECT_NEAR(k.kx, 75.36, 0.01);
    EXPECT_NEAR(k.ky, 75.42, 0.01);
}

class ObliqueSpandrelGeometry : public ::testing::TestWithParam<double> {};

TEST_P(ObliqueSpandrelGeometry, AreaAndCentroidMatchTheIntegratedPiece) {
    const double slope = GetParam();
    const ObliqueSpandrel k = ObliqueSpandrel::forSlope(slope);
    EXPECT_DOUBLE_EQ(k.phi, K_quarter_pi - std::atan(slope) / 2);
    const Integrated exact = integrateSpandrel(k.phi);
    const double rho = 8.5;
    EXPECT_NEAR(k.area(rho), exact.area * rho * rho, 2e-3 * k.area(rho));
    EXPECT_NEAR(k.centroidFromSquareEdge(rho), exact.centroidHeight * rho,
                2e-3 * k.centroidFromSquareEdge(rho));
    EXPECT_NEAR(k.centroidAlongEdge(rho), exact.centroidAlong * rho,
                2e-3 * k.centroidAlongEdge(rho));
    EXPECT_DOUBLE_EQ(k.area(rho), rho * rho * (std::tan(k.phi) - k.phi));
}

// The flange slopes of channels and I-beams, a steep one, and a corner opened wider than a
// right angle (a negative slope).
INSTANTIATE_TEST_SUITE_P(Slopes, ObliqueSpandrelGeometry,
                         ::testing::Values(0.1, 1.0 / 6, 0.5, -0.2));

TEST(ObliqueSpandrel, OwnSecondMomentsFollowTheFittedQuadratics) {
    const ObliqueSpandrel k = ObliqueSpandrel::forSlope(0.1);
    const double phi = K_quarter_pi - std::atan(0.1) / 2;
    EXPECT_NEAR(k.kx, 1967.6 * phi * phi - 2434.4 * phi + 773.62, 1e-11);
    EXPECT_NEAR(k.ky, 1187.9 * phi * phi - 1380.4 * phi + 426.83, 1e-11);
    EXPECT_DOUBLE_EQ(k.ownSecondMomentParallelToFlange(20), 16 * k.kx);
    EXPECT_DOUBLE_EQ(k.ownSecondMomentParallelToWeb(20), 16 * k.ky);
}

} // namespace
} // namespace engcalc
