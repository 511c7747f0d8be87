/*
 * Samples a cubic Bezier curve into a chain of points and gives it to the edge collider in Awake.
 * Changing the fields later does not by itself reshape the collider.
 */
#include "frontend/bezier_collider_2d.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/physics/edge_collider_2d.h"

namespace evacgame {

std::vector<engine::Vec2> BezierCollider2D::calculate2DPoints() const {
  std::vector<engine::Vec2> points{firstPoint};
  // With pointsQuantity 4 the inner points lie at t = 0.25, 0.5 and 0.75, five points in all.
  for (int i = 1; i < pointsQuantity; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pointsQuantity);
    const float u = 1.0f - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    points.push_back(firstPoint * (u * u * u) + handlerFirstPoint * (3.0f * u * u * t) +
                     handlerSecondPoint * (3.0f * u * t * t) + secondPoint * (t * t * t));
  }
  // Added as it is, so the curve ends exactly on secondPoint, free of rounding.
  points.push_back(secondPoint);
  return points;
}

void BezierCollider2D::Awake() {
  if (engine::EdgeCollider2D* edge = GetComponent<engine::EdgeCollider2D>()) edge->SetPoints(calculate2DPoints());
}

void BezierCollider2D::Fields(engine::FieldVisitor& v) {
  v("firstPoint", firstPoint);
  v("secondPoint", secondPoint);
  v("handlerFirstPoint", handlerFirstPoint);
  v("handlerSecondPoint", handlerSecondPoint);
  v("pointsQuantity", pointsQuantity);
}

}  // namespace evacgame
