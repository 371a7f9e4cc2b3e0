/*
 * Loads the joint code names and hands the model a pointer to one stateless object of static
 * lifetime, which looks each name up on request.
 */
#include "editor/plan/joint_code_name_service.h"

#include "core/masters/joint_code_names.h"
#include "model/tables/building_model.h"
#include "model/tables/model_services.h"

namespace {

class TJointCodeNameService : public IModelJointNames {
public:
    std::string JointCodeName(int code) const override {
        // An out-of-range code gives an empty string.
        if (code < 0 || code >= cJointCodeCount) return {};
        return JointCodeNames[static_cast<size_t>(code)];
    }
};

const TJointCodeNameService gJointCodeNameService;

}  // namespace

void ReloadJointCodeNames() {
    LoadJointCodeNames();
    Model().JointNames = &gJointCodeNameService;
}
