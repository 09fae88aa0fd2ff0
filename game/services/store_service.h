#pragma once
// How the game reaches the store service. The service object belongs to the
// process (the class-wide values); the app may install a real one before
// the first scene, otherwise the desktop sandbox is made on first use, with
// its ledger of approved purchases kept in the saved profile ("sbxstore").
namespace eng {
class Runtime;
}

namespace plat {
class SandboxStore;
class Store;
}

namespace game {

plat::Store& storeService(eng::Runtime& rt);
// The sandbox when it is the service in use, else nullptr.
plat::SandboxStore* sandboxStore(eng::Runtime& rt);

}  // namespace game
