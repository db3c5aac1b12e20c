#pragma once
// The freight board: draws every depot's jobs for the current truck (cargo from the
// truck type's list, pay from the job's base and the truck's capacity), shows a depot's
// jobs when the truck stops there with none, and takes the one the player picks. An
// ordinary truck starts its route after a one-second fade; a tractor unit gets a loaded
// trailer at the depot instead, and the route starts once the trailer is coupled. After
// a delivery it draws new jobs and opens again at the delivering depot.
//
// The depots live in the map regions and come and go with them: each one joins the
// board when it starts, and is drawn its jobs then if the board has already drawn.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/Fretes/NomesPossiveis.h"

namespace game {

class CaminhaoMove;
class FreteButton;
class GameManager;
class GPS;
class Transportadora;

class CentralCargas : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<GPS> gps;
    std::vector<engine::Ref<FreteButton>> freteButtons;  // job rows; row i takes Missao(i)
    engine::Ref<CaminhaoMove> Caminhao;                  // taken at start
    engine::Ref<engine::Animator> CanvasFade;            // has a state "Fade"
    engine::Ref<Transportadora> LugarAtual;              // depot open or last delivered to
    int indexFrete = 0;       // row a tractor unit picked, until its trailer is placed
    bool done = false;        // the running fade follows a delivery (else a job taken)
    engine::Ref<engine::GameObject> CanvasMissoes;    // the board's panel
    engine::Ref<engine::GameObject> CanvasPrincipal;  // the driving interface
    std::vector<NomesPossiveis> Nomes;                // cargo lists by truck type
    std::vector<engine::Ref<Transportadora>> transportadoras;
    std::vector<engine::Ref<engine::GameObject>> iconesTransportadoras;  // depot id - 1; GPS destinations
    int TipoAtual = 0;                                // truck type, taken at start
    std::vector<std::shared_ptr<engine::Texture>> IconesTipos;  // picture of each truck type
    engine::Ref<engine::UiImage> iconeImage;
    std::vector<const engine::ObjectTemplate*> cargas;  // loaded trailers, by idCarga; outlive the scene
    bool carretaNaCena = false;  // a tractor's trailer waits uncoupled somewhere
    engine::Ref<engine::GameObject> AvisoCarreta;  // notice shown while it waits

    void start() override;
    void GerarRandom();
    // Draws the jobs of one depot.
    void GerarRandom(Transportadora& depot);
    void LoadGPS();
    void OpenInterface(Transportadora& Atual);
    void Voltar();
    void Missao(int Index);
    void FadeAnim(bool delivered);
    engine::Routine Fade();
    // A depot of a region that has just loaded.
    void Registrar(Transportadora& depot);

private:
    void guide();
    bool started_ = false;
};

}  // namespace game
