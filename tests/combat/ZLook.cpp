/*
 * Draws contact sheets of skills, effects and weapon swings into PNG files under /tmp for a person
 * to look at, and checks nothing itself. Each test prepares a floor with go, starts something,
 * steps the game to chosen moments and pastes a crop of the screen for each. A row or group of
 * cells thus shows one skill, effect or swing over time.
 */
#include "combat/ArenaTest.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/hud/CanvasControl.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Time.hpp"
#include "masterdata/Master.hpp"
namespace Deepcall::Testing {
struct Look : ArenaTest {
  // Cuts w by h pixels around a world point out of a half-size screenshot, so the screen position
  // is halved too. Screen y counts from the bottom and picture y from the top, hence the flip.
  // With w 240 and the point at x 400, the shot is pasted at -280 and the point lands on column
  // 120.
  Picture crop(Vec2 c,int w,int h){ Picture s=Screenshot(0.5f), o(w,h); Vec2 p=Camera::Main()->WorldToScreen(c)/2.0f; o.Paste(s,w/2-int(p.x),h/2-(s.height-int(p.y))); return o; }
  void go(bool home){ Enter(); if(home) JumpTo(0,50,68); else JumpTo(2,Master::GetTransPointX(2),Master::GetTransPointY(2)); Data().pHasLanternNormal=Data().pLanternOn=true; Director().pEnemies->Clear(); Director().pCanvasControl->Object().SetActive(false); Director().pLogs->Object().SetActive(false); Wait(6);}
};
TEST_F(Look, Skills){ go(false); Arm(Leader(),WeaponType::Claymore); Vec2 c=Leader().GetCenterPos();
  // m makes the monster the caster, d is the distance between the two, and from and to bound the
  // seconds after the cast that are pictured.
  struct R{Skill s; bool m; float d,from,to;}; using enum Master::Skill::Type;
  std::vector<R> rs{{Kaitengiri,0,1,.1f,.7f},{DaiKaitengiri,0,1.2f,.1f,1.25f},{Iaigiri,0,1.5f,.05f,.45f},{Haganzan,1,1.3f,.4f,1.3f},{WeaponFlash,0,2,.03f,.38f},{WeaponThrow,0,3,.1f,1.2f},{MyououRush,0,1.7f,.3f,2.2f},{Daichizan,1,3,.1f,.9f},
  {GroundShock,1,1.4f,.03f,.5f},{FireBall,0,3,.1f,1.1f},{GroundCrack,1,1.4f,.3f,1.8f},{IceBite,0,3,.1f,.9f},{PeirugiBom,1,1,4.8f,6},{SpiderNet,1,3,.15f,1},{GrimReaperScythe,1,3,.2f,2},{GrimReaperScytheRound,1,2,.1f,1.6f},
  {ArrowShoot,1,4,.3f,.75f},{TripleShot,0,4,.2f,1.1f},{PoisonShot,0,4,.45f,.95f},{LightningShot,0,4,.45f,.95f},{RaijinShot,0,3,.5f,3.9f},{SummonFlame,0,3,.5f,3.2f},{IceStorm,0,3,.3f,3.8f},{Explosion,0,2.5f,1.4f,2.5f},
  {Meteor,0,2.5f,1.2f,5},{Tornado,0,2,.3f,5.5f},{AirElemental,0,3,.3f,4.5f},{PhoenixWind,1,4,.7f,3.4f},{ChaingLightning,0,2,.05f,.6f}};
  Picture sheet; int n=0; const int W=240,H=170;
  // A sheet holds eight skills of seven pictures each. The floor is entered again for each skill,
  // so the weapon and the centre are set anew.
  for(auto&r:rs){ if(n%8==0) sheet=Picture(W*7,H*8); go(false); Arm(Leader(),WeaponType::Claymore); c=Leader().GetCenterPos();
    Enemy& e=AddEnemy(c+Vec2{r.d,0}, r.m?(r.s==ArrowShoot?Enemy::Type::OrcArcher:Enemy::Type::GrimReaper):Enemy::Type::Slime); e.ChangeDirection(Direction::Left); e.SetLockedTarget(&Leader()); Leader().SetLockedTarget(&e); if(r.s==ChaingLightning) AddEnemy(c+Vec2{4,-1});
    Step(2); double t0=Time::Now(); Cast(r.s, r.m?(Creature&)e:(Creature&)Leader());
    // Spreads seven moments evenly, both ends included: from 0.1 to 0.7 s they lie 0.1 s apart.
    for(int i=0;i<7;++i){ while(Time::Now()-t0<r.from+(r.to-r.from)*float(i)/6) Step(); sheet.Paste(crop(c+Vec2{1.3f,.3f},W-2,H-2),i*W,(n%8)*H);} 
    // Saved after each skill under the same name until eight are done, so a last sheet that is not
    // full is written as well.
    sheet.SavePng("/tmp/cb_s"+std::to_string(n/8)+".png"); ++n; }
}
TEST_F(Look, Effects){ using E=Master::Effect::Type; Picture sheet; int n=0; const int W=110,H=130; std::string names;
  std::vector<int> ks{0,1,2,3,4,8,9,10,19,20,21,22,23,25,26,27,28,29,32,34,36,38,39,40,45,49,50,51,52,58,59,60,61,63,64,65,66,68,69,70,71,72,73,74,75,76,77,78,79,80,81,83,84,85,86,87,88,96};
  for(int home=0;home<2;++home){ go(home); Vec2 c=Leader().GetFootPos(); n=0;
  // The longest particle system sets the time span, with anything above 100 s cut to 3 s. An
  // effect without particles has a span of 0, so its five pictures are taken at once.
  for(int k:ks){ if(n%30==0) sheet=Picture(W*15+20,H*10,{0,0,0,255}); Director().pEffects->Clear(); GameObject* o=Director().pEffects->Appear(E{k},c+Vec2{0,k==23||k==25?3:0}); float d=0; for(auto*s:o->GetAllInChildren<ParticleSystem>()) d=std::max(d,s->TotalDuration()); if(d>100) d=3; double t0=Time::Now();
    // Three effects side by side and ten rows make a sheet of 30. Number 31 goes to the second
    // sheet, in the middle of the top row.
    int i=0; for(float f:{.1f,.25f,.42f,.6f,.8f}){ while(Time::Now()-t0<d*f) Step(); sheet.Paste(crop(c+Vec2{0,.7f},W-1,H-3),(n%3)*(W*5+10)+i++*W,(n%30/3)*H);} 
    // Each pass has two sheet numbers, so the list has to stay within 60 effects or the first pass
    // would run into the second's names.
    sheet.SavePng("/tmp/cb_e"+std::to_string(home*2+n/30)+".png"); if(!home) names+=std::string(Master::Effect::Names[E{k}])+(n%3==2?"\n":" "); ++n; } }
  puts(names.c_str());
}
TEST_F(Look, Misc){ Picture sheet(640*3,1136); using E=Master::Effect::Type;
 for(int i=0;i<2;++i){ JumpTo(7,Master::GetTransPointX(7),Master::GetTransPointY(7)); Settle(); Wait(4); Director().pEffects->Appear(i?E::MapIce:E::MapFlame,{},&Director().pCamera->Object()); Wait(1);
  if(i){ auto c=FindControl(Controls().front().object->pName); Director().pEffects->Appear(E::Enhance,{},c->object); Director().pEffects->Appear(E::Levelup,{},&Leader().Object()); Wait(.25f);} else { Cast(Skill::Meteor,Leader()); Wait(2.5f);} sheet.Paste(Screenshot(),i*640,0);}
 // Twelve rows of 94 pixels, one for each weapon and facing, fit the sheet's height of 1136. The
 // pictures fall 0, 2, 4, 6, 8 and 14 steps into the swing.
 go(false); Settle(); int r=0; for(auto w:{WeaponType::Dagger,WeaponType::Katana,WeaponType::BattleAxe}) for(auto d:Directions){ Leader().ChangeDirection(d); Director().pWeapons->Add(w,&Leader()); for(int i=0;i<6;++i){ sheet.Paste(crop(Leader().GetCenterPos(),100,90),1280+i*104,r*94); Step(i<4?2:6);} Wait(.5f); ++r;}
 sheet.SavePng("/tmp/cb_m.png"); }
}
