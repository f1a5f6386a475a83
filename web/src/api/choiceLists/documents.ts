import { gql } from "graphql-tag";

export const ARSENAL_TYPES = gql`
  query ArsenalTypes {
    arsenalTypes {
      id
      name
    }
  }
`;

export const USERS = gql`
  query Users {
    users {
      id
      name
    }
  }
`;

export const ITEM_TYPES = gql`
  query ItemTypes {
    itemTypes {
      id
      name
    }
  }
`;

export const ITEM_NAMES = gql`
  query ItemNames {
    itemNames {
      id
      name
    }
  }
`;

export const PACKAGE_TYPES = gql`
  query PackageTypes {
    packageTypes {
      id
      name
    }
  }
`;

export const STERILIZATION_TYPES = gql`
  query SterilizationTypes {
    sterilizationTypes {
      id
      name
    }
  }
`;

export const SUPPLIERS = gql`
  query Suppliers {
    suppliers {
      id
      name
    }
  }
`;

export const LOCATIONS = gql`
  query Locations($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    locations(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      id
      name
    }
  }
`;

export const MATERIAL_STATUSES = gql`
  query MaterialStatuses {
    materialStatuses {
      id
      name
    }
  }
`;

export const MEDICAL_SPECIALTIES = gql`
  query MedicalSpecialties {
    medicalSpecialties {
      id
      name
      color
    }
  }
`;

export const SURGERY_TYPES = gql`
  query SurgeryTypes($skip: Int, $take: Int, $where: JSON) {
    surgeryTypes(skip: $skip, take: $take, where: $where) {
      id
      name
      color
      observationField
      medicalSpecialty {
        id
        name
        color
      }
    }
  }
`;

export const MATERIAL_HISTORY_TYPES = gql`
  query MaterialHistoryTypes {
    entityHistoryTypes {
      id
      name
    }
  }
`;

export const TEST_TYPES = gql`
  query TestTypes {
    testTypes {
      id
      name
    }
  }
`;

export const TEST_RESULTS = gql`
  query TestResults($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    testResults(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      id
      name
    }
  }
`;

export const DOCTORS = gql`
  query Doctors {
    doctors {
      id
      name
    }
  }
`;

export const INSPECTION_DIVERGENCE_REASONS = gql`
  query InspectionDivergenceReasons {
    inspectionDivergenceReasons {
      id
      name
      needsInputDescription
    }
  }
`;

export const TEST_ROUTINES = gql`
  query TestRoutines($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    testRoutines(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      id
      name
    }
  }
`;

export const EXTERNAL_MATERIAL_TYPES = gql`
  query ExternalMaterialTypes {
    externalMaterialTypes {
      id
      name
      code
    }
  }
`;

export const MATERIAL_TYPES_WITHOUT_RESTRICTED = gql`
  query MaterialTypesWithoutRestricted {
    materialTypesWithoutRestricted {
      id
      name
      code
    }
  }
`;
