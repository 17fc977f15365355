#include "weapons/framework/team_colour.h"

namespace hf {

void SpriteColTeam::InitColor(int NumTeam) {
  if (sp && colTeam) sp->color = colTeam->at(NumTeam);
}

void ParticleColTeam::InitColor(int NumTeam) {
  if (!ps || !colTeam) return;
  const Color c = colTeam->at(NumTeam);
  ParticleConfig& cfg = ps->config;
  cfg.start_color = c;
  if (!cfg.trail) return;
  // Every colour key takes the team colour at its own time; the alpha keys stay.
  for (Color* key : {&cfg.color_start, &cfg.color_end}) *key = c.with_alpha(key->a);
}

}  // namespace hf
