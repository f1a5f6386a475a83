import type { FieldValues, UseFormReturn } from "react-hook-form";
import type { Kit } from "../../../../api/fragments/materials";
import type { CreateKitInput, UpdateKitInput } from "../../../../api/kits/types";
import { toOption, toOptions } from "../../../../ui/form/options";
import { pickSchemaFields } from "../../../../ui/form/schemaHelpers";
import { omit, optionId, scoreOf, withoutUndefined } from "./converterRules";
import type { KitFormValues } from "./formValues";
import { KitItemConverter } from "./KitItemConverter";
import { KIT_ITEM_SCHEMA, KIT_SCHEMA } from "./registrationSchemas";

/** Between a kit record, the kit form, its draft and `CreateKitInput` / `UpdateKitInput`. */
export class KitConverter {
  static async toFormFormat(record: Partial<Kit> | null | undefined): Promise<KitFormValues> {
    if (!record) return {};
    const kept = pickSchemaFields(KIT_SCHEMA, omit(record, ["kitItems", "photo", "sterilizationType", "medicalSpecialties", "arsenalType"]));
    return {
      ...kept,
      originalPhoto: record.photo,
      sterilizationType: toOption(record.sterilizationType),
      arsenalType: toOption(record.arsenalType),
      medicalSpecialties: toOptions(record.medicalSpecialties),
      kitItems: await Promise.all((record.kitItems ?? []).map((item) => KitItemConverter.toFormFormat(item))),
    } as KitFormValues;
  }

  static toApiFormat(values: KitFormValues, id?: number): CreateKitInput | UpdateKitInput {
    const kept = pickSchemaFields(KIT_SCHEMA, omit(values, ["sterilizationType", "medicalSpecialties", "kitItems", "arsenalType", "score"]));
    return withoutUndefined({
      ...kept,
      score: scoreOf(values.score),
      sterilizationTypeId: optionId(values.sterilizationType),
      arsenalTypeId: optionId(values.arsenalType),
      medicalSpecialties: (values.medicalSpecialties ?? []).map((option) => optionId(option)).filter((value): value is number => value !== undefined),
      kitItems: Array.isArray(values.kitItems) ? values.kitItems.map((item) => KitItemConverter.toApiFormat(item)) : undefined,
      ...(id === undefined ? {} : { id }),
    }) as CreateKitInput;
  }

  /**
   * The values a kit draft stores: a kit item that does not pass its rules (one left half-way)
   * is left out. Synchronous, because the draft is read at every save.
   */
  static toIndexDBFormat<T extends FieldValues>(form: UseFormReturn<T>): KitFormValues {
    const values = form.getValues() as KitFormValues;
    if (!Array.isArray(values.kitItems)) return values;
    return { ...values, kitItems: values.kitItems.filter((item) => KIT_ITEM_SCHEMA.isValidSync(item)) };
  }
}
