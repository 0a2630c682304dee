#include "calc/field.h"

namespace calc {

std::string FieldName(FieldRef field) {
  const char* array = "";
  switch (field.array) {
    case FieldArray::Text1:
      array = "Text1";
      break;
    case FieldArray::txtDepth:
      array = "txtDepth";
      break;
    case FieldArray::txtWidth:
      array = "txtWidth";
      break;
    case FieldArray::Text2:
      array = "Text2";
      break;
    case FieldArray::txtX:
      array = "txtX";
      break;
    case FieldArray::txtY:
      array = "txtY";
      break;
  }
  return std::string(array) + "(" + std::to_string(field.index) + ")";
}

}  // namespace calc
