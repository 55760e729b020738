#!/usr/bin/env bash
# Everything that can reach the simulation computes its sines, exponentials and
# powers through engine::Mathf (engine/math), never the C library, whose
# results differ between machines. Drawing and sound keep the fast library
# functions: the folders and files below never feed the simulation.
set -euo pipefail
cd "$1"
allowed='^(engine/math/|engine/audio/|game/audio/|engine/render/(ParticleSystem|StickerPicture|Canvas2D)\.cpp|game/ui/(IconPainter|UiIcons|ItemIcons)\.cpp)'
pattern='std::(sin|cos|tan|asin|acos|atan|atan2|exp|exp2|expm1|log|log2|log10|log1p|pow|hypot|cbrt|sinh|cosh|tanh)f?\(|[^A-Za-z_:.>](sinf|cosf|tanf|asinf|acosf|atanf|atan2f|expf|exp2f|logf|log2f|powf)\(|glm::(sin|cos|tan|asin|acos|atan|exp|exp2|log|log2|pow|angleAxis|slerp|rotate|eulerAngles|angle|yaw|pitch|roll)\('
files=$(git ls-files 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 2>/dev/null | grep -vE "$allowed" || true)
found=$(echo "$files" | xargs grep -nE "$pattern" 2>/dev/null | grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [ -n "$found" ]; then
  echo "These lines call the C library's (or glm's) transcendental functions where the simulation can reach them."
  echo "Use engine::Mathf::Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Exp, Log, Pow (engine/core/MathUtil.h) and"
  echo "engine::Quaternion::AngleAxis / Slerp instead, so the game plays the same on every machine:"
  echo "$found"
  exit 1
fi
echo "deterministic math: clean"
